// Everything on a truck. A vertex says what it is made of (content/trucks/coatings.h): uv.x picks
// plain colour, one of the four paints, chrome or a lamp, and its alpha is its gloss. uv.y is how
// well it is sheltered from dirt, from 0 at the sills to 1 on the roof.
#include "surface.glsl"

#ifdef FRAGMENT
uniform vec4 _ColorR;
uniform vec4 _ColorG;
uniform vec4 _ColorB;
uniform vec4 _ColorA;
uniform samplerCube _Skybox;  // From the reflection probe; clear without one.
uniform float _Intensity;
uniform float _DustAmount;
uniform float _MudAmount;
uniform float _MudThickness;
uniform float _MudWetness;

const int kChrome = 5;
const int kLamp = 6;
const vec3 kDust = vec3(0.66, 0.58, 0.45);
const vec3 kDryMud = vec3(0.52, 0.42, 0.3);
const vec3 kWetMud = vec3(0.33, 0.24, 0.15);

// Blotches about a unit across, in -1..1.
float Blotches(vec3 p) {
    p += 1.3 * sin(p.yzx * 1.37 + 2.1 * p.zxy);
    return dot(sin(p), cos(p.zxy * 0.83)) * 0.55;
}

void Soil(inout vec3 albedo, inout vec3 n, inout float gloss, inout float clean) {
    float coarse = Blotches(vLocal * vec3(4.0, 5.0, 3.1));
    float fine = Blotches(vLocal * vec3(31.0, 33.0, 19.0) + coarse);
    // What faces the sky is harder to hit.
    float shelter = vUv.y + 0.1 * max(n.y, 0.0);
    float exposure = clamp(1.5 - shelter, 0.0, 1.0);

    float dust = _DustAmount * exposure * (0.04 + 0.55 * (1.0 - smoothstep(-0.1, 0.5, shelter + 0.07 * coarse)));
    float tide = 0.46 * _MudAmount + 0.2 * _MudThickness - 0.1 - shelter + 0.11 * coarse + 0.14 * fine;
    float mud = max(smoothstep(-0.035, 0.02, tide), 0.45 * smoothstep(-0.3, 0.0, tide)) *
                min(6.0 * _MudAmount, 1.0);

    vec3 mudColor = mix(kDryMud, kWetMud, _MudWetness) * (1.0 + 0.07 * coarse + 0.06 * fine);
    albedo = mix(mix(albedo, kDust, dust), mudColor, mud);
    gloss = mix(gloss * (1.0 - dust), 0.1 + 0.6 * _MudWetness, mud);
    n = normalize(n + vec3(fine, coarse * fine, -fine) * (mud * (0.05 + 0.08 * _MudThickness)));
    clean = (1.0 - mud) * (1.0 - dust);
}

void main() {
    int kind = int(vUv.x + 0.5);
    vec4 paint = kind == 1 ? _ColorR : kind == 2 ? _ColorG : kind == 3 ? _ColorB : kind == 4 ? _ColorA : vec4(1.0);
    // No real paint is quite black, and shapes would vanish in one that was.
    vec3 albedo = vColor.rgb * mix(vec3(0.07), vec3(1.0), paint.rgb);
    vec3 n = normalize(vNormal);
    float gloss = vColor.a;
    float clean = 1.0;
    if (_DustAmount + _MudAmount > 0.0) Soil(albedo, n, gloss, clean);

    vec3 light = Shade(albedo, n, gloss);
    // Tinted by the surface, as flakes of metal in it would be.
    float metal = clean * (kind == kChrome ? 0.75 : 0.3 * gloss * gloss);
    // The mirrored horizon is lowered, so that it runs along the flanks even when seen from above.
    vec3 mirrored = reflect(normalize(vWorld - eye.xyz), n) + vec3(0.0, 0.14, 0.0);
    vec4 probed = textureLod(_Skybox, mirrored, 0.0);
    vec3 around = mix(Surroundings(mirrored.y), Linear(probed.rgb), 0.7 * probed.a * smoothstep(0.0, 0.1, mirrored.y));
    light = mix(light, Linear(albedo) * (0.08 + 1.7 * around), metal);
    if (kind == kLamp) light += Linear(albedo) * (_Intensity * _Intensity * clean);
    fragment = vec4(Finish(light), 1.0);
}
#endif
