// The ordinary surface: vertex colour times texture times tint.
#include "surface.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _OffsetU, _OffsetV;
uniform vec4 _Tiling;  // Repeats of _MainTex in x and y; white, and so 1, when a material sets none.
uniform vec4 _Color;
uniform float _Gloss;
uniform float _Emission;
uniform float _FadeNear;

void main() {
    GiveWayToTheEye(_FadeNear);
    vec4 albedo = vColor * _Color * texture(_MainTex, vUv * _Tiling.xy + vec2(_OffsetU, _OffsetV));
    vec3 light = Shade(albedo.rgb, normalize(vNormal), _Gloss) + Linear(albedo.rgb) * _Emission;
    fragment = vec4(Finish(light), albedo.a);
}
#endif
