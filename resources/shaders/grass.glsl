// Tufts in the colour of the ground, which sway and shrink away towards _Range.
#include "common.glsl"

VARYING vec3 vColor;

#ifdef VERTEX
uniform sampler2D _Colors;
uniform float _Range;

void main() {
    mat4 placement = Placement();
    vec3 foot = placement[3].xyz;
    float size = smoothstep(_Range, 0.55 * _Range, distance(foot, eye.xyz));
    vec3 world = (placement * vec4(position * size, 1.0)).xyz;
    world.xz += position.y * size * 0.16 * sin(frameTime * 1.9 + foot.x * 0.5 + foot.z * 0.3);

    vec3 albedo = textureLod(_Colors, foot.xz / 2050.0 + 0.5, 0.0).rgb * (0.82 + 1.3 * position.y);
    vColor = Display(Linear(albedo) * (ambientSky.rgb + sunColor.rgb * toSun.y));
    gl_Position = worldToClip * vec4(world, 1.0);
}
#else
void main() { fragment = vec4(vColor, 1.0); }
#endif
