// A picture that faces the camera and is lit evenly, as a cloud of small things would be.
#include "common.glsl"

VARYING vec2 vUv;
flat VARYING vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() {
#ifdef VERTEX
    vUv = uv;
    vec4 albedo = color * _Color;
    vec3 light = Linear(albedo.rgb) * (ambientSky.rgb + 0.6 * sunColor.rgb);
    float clearness = exp(-fog.w * distance(position, eye.xyz));
    vColor = vec4(Display(mix(fog.rgb, light, clearness)), albedo.a);
    gl_Position = worldToClip * vec4(position, 1.0);
#else
    fragment = vColor * texture(_MainTex, vUv);
#endif
}
