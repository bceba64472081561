// A gradient from the haze at the horizon to _Zenith, with the sun and drifting clouds.
#include "common.glsl"

VARYING vec3 vDirection;

#ifdef VERTEX
void main() {
    vDirection = mat3(clipToDirection) * position;
    gl_Position = vec4(position, 1.0);
}
#else
uniform sampler2D _Noise;
uniform vec4 _Zenith;
uniform vec4 _Color;
uniform float _Cloudiness;

void main() {
    vec3 direction = normalize(vDirection);
    float height = max(direction.y, 0.0);
    float sun = max(dot(direction, toSun.xyz), 0.0);
    vec3 light = mix(Linear(_Zenith.rgb), fog.rgb, exp(-8.0 * height));
    light += sunColor.rgb * (0.2 * pow(sun, 12.0) + 6.0 * smoothstep(0.9990, 0.9996, sun));

    vec2 onLayer = direction.xz / (height + 0.16) * 0.13 + frameTime * 0.0012;
    float density = textureLod(_Noise, onLayer, 0.0).r - 0.78 + 0.45 * _Cloudiness;
    float cover = smoothstep(0.0, 0.1, density) * smoothstep(0.02, 0.2, height);
    vec3 cloud = mix(ambientSky.rgb + sunColor.rgb, fog.rgb, smoothstep(0.02, 0.3, density));
    fragment = vec4(Display(mix(light, cloud, 0.92 * cover)) * _Color.rgb, 1.0);
}
#endif
