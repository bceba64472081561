// A round puff. _Hardness 0 is smoke, and 1 a clod or a drop.
#include "surface.glsl"

#ifdef FRAGMENT
uniform float _Hardness;

void main() {
    float fromMiddle = length(vUv - 0.5) * 2.0;
    float cover = 1.0 - smoothstep(0.85 * _Hardness, 1.0, fromMiddle);
    vec3 light = Linear(vColor.rgb) * (ambientSky.rgb + 0.6 * sunColor.rgb);
    fragment = vec4(Finish(light), vColor.a * cover);
}
#endif
