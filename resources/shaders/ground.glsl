// The land. Its colours come from a map with one pixel per grid point; noise roughens that map's
// edges and adds the detail near the camera. Steep ground is rock. The vertex colour holds the baked
// sunlight in red, and in green how far beyond the map the vertex lies.
#include "surface.glsl"

#ifdef FRAGMENT
uniform sampler2D _Colors;
uniform sampler2D _Noise;
uniform vec4 _Trail;
uniform vec4 _Rock;
uniform vec4 _Strata;
uniform vec4 _Far;
uniform vec4 _Snow;
uniform float _SnowLine;

void main() {
    vec3 n = normalize(vNormal);
    vec4 soil = texture(_Colors, vUv);
    vec4 broad = texture(_Noise, (vWorld.xz + vWorld.y * 0.4) * 0.0137) - 0.5;
    float steep = smoothstep(0.795, 0.775, n.y + 0.17 * broad.a + 0.05 * broad.g);
    // One more lookup serves both kinds of ground: flat from above, and cliffs from the side.
    vec2 onCliff = vec2(abs(n.x) > abs(n.z) ? vWorld.z : vWorld.x, vWorld.y * 2.6) * 0.014;
    vec4 fine = texture(_Noise, steep > 0.5 ? onCliff : vWorld.xz * 0.14) - 0.5;

    float clumps = smoothstep(-0.03, 0.03, broad.g + 0.5 * fine.a);
    vec3 albedo = soil.rgb * (0.965 + 0.06 * clumps + 0.2 * fine.g + 0.1 * broad.a);

    // Metres from the trail's edge. Wheels have pressed a paler track into each half of it.
    float offTrail = soil.a * 8.0 - 4.0 + 1.1 * broad.a + 0.55 * fine.a + 0.35 * fine.g;
    float track = smoothstep(0.75, 0.25, abs(offTrail + 2.7));
    vec3 trail = _Trail.rgb * (0.95 + 0.1 * track + (0.55 - 0.35 * track) * fine.b + 0.12 * fine.g + 0.1 * fine.r);
    albedo *= 0.9 + 0.1 * smoothstep(0.0, 0.9, offTrail);
    albedo = mix(mix(trail, albedo, smoothstep(-0.12, 0.12, offTrail)), _Far.rgb, vColor.g);
    albedo = mix(albedo, _Snow.rgb, clamp((vWorld.y + 70.0 * broad.r - _SnowLine) * 0.25, 0.0, 1.0));

    float layer = abs(fract(vWorld.y * 0.06 + broad.r * 0.4) * 2.0 - 1.0) + 0.3 * fine.a;
    float blur = 0.03 + 6.0 * vFog * vFog + vFog;
    vec3 rock = mix(_Rock.rgb, _Strata.rgb, smoothstep(0.5 - blur, 0.5 + blur, layer));
    rock *= 0.95 + 0.09 * smoothstep(-0.02, 0.02, fine.a) + 0.16 * fine.r + 0.12 * fine.g;
    albedo = mix(albedo, rock, steep);

    fragment = vec4(Finish(Linear(albedo) * Diffuse(n, min(Sunlight(), vColor.r))), 1.0);
}
#endif
