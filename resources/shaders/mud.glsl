// Wet, lumpy mud with puddles in its hollows: the surface of a pit.
#include "surface.glsl"

#ifdef FRAGMENT
uniform sampler2D _Noise;
uniform vec4 _Color;
uniform float _OffsetU, _OffsetV;  // Metres that the mud has been dragged by a truck in it.

void main() {
    vec4 lumps = texture(_Noise, (vWorld.xz + vec2(_OffsetU, _OffsetV)) * 0.085) - 0.5;
    float puddle = smoothstep(-0.03, -0.12, lumps.r);
    vec3 n = normalize(vNormal + vec3(lumps.a + 0.5 * lumps.g, 0.0, lumps.r + 0.5 * lumps.b) * (0.9 - 0.8 * puddle));
    vec3 albedo = _Color.rgb * vColor.rgb * (1.0 + 0.35 * lumps.a * (1.0 - puddle) - 0.08 * puddle);
    fragment = vec4(Finish(Shade(albedo, n, 0.38 + 0.22 * puddle)), vColor.a);
}
#endif
