// What the passes of the post effects share. Each covers its whole target.
#include "common.glsl"

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = position.xy * 0.5 + 0.5;
    gl_Position = vec4(position, 1.0);
}
#else
uniform sampler2D _MainTex;

// Four taps, each of which the filter spreads over four texels.
vec3 Blurred(sampler2D picture, float texels) {
    vec2 reach = texels / vec2(textureSize(picture, 0));
    vec2 turned = vec2(reach.x, -reach.y);
    return 0.25 * (texture(picture, vUv + reach) + texture(picture, vUv - reach) +
                   texture(picture, vUv + turned) + texture(picture, vUv - turned)).rgb;
}

// What the last pass needs: the blurred picture, and in alpha how much it glows.
uniform float _BloomCutoff;
vec4 Composite(vec3 blurred, vec3 widelyBlurred) {
    float brightness = dot(Linear(widelyBlurred), vec3(0.3, 0.5, 0.2));
    return vec4(blurred, smoothstep(_BloomCutoff, 1.0, brightness));
}
#endif
