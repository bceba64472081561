// Plants and boulders: matte vertex colours, with a little light shining through from behind. They
// are faceted, and each facet is lit as a whole, so that a coarser level keeps the look.
#include "surface.glsl"

#ifdef FRAGMENT
uniform float _FadeNear;

void main() {
    GiveWayToTheEye(_FadeNear);
    vec3 facet = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (dot(facet, eye.xyz - vWorld) < 0.0) facet = -facet;
    vec3 n = normalize(facet + vec3(0.0, 0.35, 0.0));
    fragment = vec4(Finish(Shade(vColor.rgb, n)), 1.0);
}
#endif
