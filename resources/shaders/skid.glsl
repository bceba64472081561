// A tyre's scuff on the ground, with soft edges and the streaks of its tread. u runs across it.
#include "surface.glsl"

#ifdef FRAGMENT
uniform vec4 _Color;

void main() {
    float fromMiddle = abs(vUv.x - 0.5);
    float cover = smoothstep(0.5, 0.35, fromMiddle) * (0.8 + 0.2 * cos(fromMiddle * 25.0));
    fragment = vec4(Finish(Linear(_Color.rgb) * Diffuse(vNormal, 1.0)), _Color.a * vColor.a * cover);
}
#endif
