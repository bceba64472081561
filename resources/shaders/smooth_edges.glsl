// Takes the stairs out of a picture by blurring along its edges, and only there.
#include "post/pass.glsl"

#ifdef FRAGMENT
uniform vec4 _Pixel;  // Its width and height in the picture.

vec3 At(vec2 pixels) { return textureLod(_MainTex, vUv + pixels * _Pixel.xy, 0.0).rgb; }
float BrightnessAt(vec2 pixels) { return dot(At(pixels), vec3(0.35, 0.5, 0.15)); }

void main() {
    float rising = BrightnessAt(vec2(0.5, 0.5)) - BrightnessAt(vec2(-0.5, -0.5));
    float falling = BrightnessAt(vec2(0.5, -0.5)) - BrightnessAt(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, rising + falling);
    // A stair is the longer, the nearer its edge is to level or upright.
    float reach = 0.45 * smoothstep(0.03, 0.1, length(along));
    along = clamp(along * reach / (min(abs(along.x), abs(along.y)) + 0.02), -1.0, 1.0);
    fragment = vec4(0.5 * (At(along) + At(-along)), 1.0);
}
#endif
