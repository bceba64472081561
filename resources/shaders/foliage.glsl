// Plants and boulders: matte vertex colours, with a little light shining through from behind.
#include "surface.glsl"

#ifdef FRAGMENT
void main() {
    vec3 n = normalize(vNormal + vec3(0.0, 0.35, 0.0));
    fragment = vec4(Finish(Shade(vColor.rgb, n)), 1.0);
}
#endif
