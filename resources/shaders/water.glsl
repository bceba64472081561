// A sheet of water at height 0. _Depths is a map of the world's bed, from 1 m above it to 5 m below.
// The four offsets come from WaterFlow.
#include "surface.glsl"

#ifdef FRAGMENT
uniform sampler2D _Depths;
uniform sampler2D _Noise;
uniform vec4 _Shallows;
uniform vec4 _Deep;
uniform float _WaterLocalUvX;
uniform float _WaterLocalUvZ;
uniform float _WaterLocalUvNX;
uniform float _WaterLocalUvNZ;

void main() {
    vec4 slow = texture(_Noise, vWorld.xz * 0.021 + vec2(_WaterLocalUvX, _WaterLocalUvZ) * 0.03) - 0.5;
    vec4 quick = texture(_Noise, vWorld.zx * 0.05 - vec2(_WaterLocalUvNX, _WaterLocalUvNZ) * 0.014) - 0.5;
    float depth = texture(_Depths, vWorld.xz / 2052.0 + 0.5).r * 6.0 - 1.0;
    vec3 n = normalize(vec3(slow.a + quick.r, 4.5, slow.r + quick.a));

    vec3 view = vWorld - eye.xyz;
    float range = length(view);
    vec3 mirrored = reflect(view / range, n);
    float grazing = 1.0 - abs(mirrored.y);
    float mirror = 0.05 + 0.5 * grazing * grazing * grazing * grazing;
    float foam = smoothstep(0.16, 0.08, depth + 0.45 * quick.a + 0.04 * sin(frameTime * 1.3));

    vec3 albedo = mix(mix(_Shallows.rgb, _Deep.rgb, clamp(depth * 0.3, 0.0, 1.0)), vec3(0.92), 0.7 * foam);
    vec3 light = mix(Linear(albedo) * Diffuse(n, 1.0), Surroundings(abs(mirrored.y) + 0.1), mirror);
    light += sunColor.rgb * 1.5 * pow(max(dot(mirrored, toSun.xyz), 0.0), 120.0);
    light = mix(fog.rgb, light, exp(-fog.w * range));
    fragment = vec4(Display(light), clamp(0.42 + 0.4 * depth + mirror, 0.0, 1.0));
}
#endif
