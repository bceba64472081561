// The land. Its colours come from a map with one pixel per grid point; noise roughens that map's
// edges and adds the detail near the camera. Steep ground is rock. The vertex colour holds the baked
// sunlight in red, and in green how far beyond the map the vertex lies.
#include "surface.glsl"

#ifdef FRAGMENT
uniform sampler2D _Colors;
uniform sampler2D _Noise;
uniform vec4 _Rock;
uniform vec4 _Strata;
uniform vec4 _Far;
uniform vec4 _Snow;
uniform float _SnowLine;

void main() {
    vec3 n = normalize(vNormal);
    vec2 flattened = vWorld.xz + vWorld.y * vec2(0.71, 0.43);
    vec4 fine = texture(_Noise, flattened * 0.17) - 0.5;
    vec4 broad = texture(_Noise, flattened * 0.0137) - 0.5;
    vec4 soil = texture(_Colors, vUv + (fine.ar + broad.ga) * 0.0011);

    float growing = (0.2 * fine.g + 0.16 * fine.a + 0.12 * broad.g);
    float bare = (0.34 * fine.b + 0.1 * fine.g + 0.16 * fine.r + 0.1 * broad.g);
    vec3 albedo = mix(soil.rgb * (1.0 + mix(bare, growing, soil.a)), _Far.rgb, vColor.g);
    albedo = mix(albedo, _Snow.rgb, clamp((vWorld.y + 70.0 * broad.r - _SnowLine) * 0.25, 0.0, 1.0));

    float layer = abs(fract(vWorld.y * 0.09 + broad.r * 0.45) * 2.0 - 1.0);
    vec3 rock = mix(_Rock.rgb, _Strata.rgb, smoothstep(0.42, 0.58, layer + 0.35 * broad.a));
    rock *= 1.0 + 0.3 * broad.g + 0.22 * fine.r + 0.1 * fine.a;
    albedo = mix(albedo, rock, smoothstep(0.8, 0.765, n.y + 0.16 * broad.a + 0.05 * fine.r));

    fragment = vec4(Finish(Linear(albedo) * Diffuse(n, min(Sunlight(), vColor.r))), 1.0);
}
#endif
