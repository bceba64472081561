// A rut: churned ridges beside a dark, wet trough with the print of a tread. u runs across it, with
// the crests at 0.2 and 0.8. Its normals only say which way each flank leans.
#include "surface.glsl"

#ifdef FRAGMENT
uniform sampler2D _Noise;
uniform vec4 _Color;

void main() {
    float fromMiddle = abs(vUv.x - 0.5);
    float trough = smoothstep(0.24, 0.1, fromMiddle);
    float crest = smoothstep(0.2, 0.0, abs(fromMiddle - 0.3));
    float lugs = smoothstep(0.3, 0.7, abs(fract(vUv.y * 3.0 + fromMiddle * 6.0) * 2.0 - 1.0));
    vec4 lumps = texture(_Noise, vWorld.xz * 0.21) - 0.5;

    vec3 churn = vec3(lumps.a + lumps.g, 0.0, lumps.r + lumps.b) * (0.4 + 0.7 * crest);
    vec3 lean = vNormal * smoothstep(0.55, 0.35, fromMiddle);
    vec3 n = normalize(lean + vec3(0.0, 1.3, 0.0) + churn);
    float shade = 1.0 + crest * (0.2 + 0.5 * lumps.a) - trough * (0.25 + 0.25 * lugs);
    fragment = vec4(Finish(Shade(_Color.rgb * shade, n, 0.52 - 0.17 * trough)), 1.0);
}
#endif
