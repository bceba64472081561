// The vertex stage and the lighting of everything that stands in the world. A shader that includes
// this writes only a fragment main(), which ends in Finish(Shade(...)).
#include "common.glsl"

VARYING vec3 vLocal;
VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING float vFog;
#ifdef SHADOWS
VARYING vec3 vShadow;
#endif

#ifdef VERTEX
void main() {
    mat4 placement = Placement();
    vLocal = position;
    vWorld = (placement * vec4(position, 1.0)).xyz;
    // Dividing by the squared scale keeps normals true on stretched things.
    mat3 axes = mat3(placement);
    vec3 squares = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vNormal = normalize(axes * (normal / squares));
    vUv = uv;
    vColor = color;
    vFog = 1.0 - exp(-fog.w * distance(vWorld, eye.xyz));
#ifdef SHADOWS
    vShadow = (worldToShadow * vec4(vWorld + vNormal * 0.035, 1.0)).xyz;
#endif
    gl_Position = worldToClip * vec4(vWorld, 1.0);
}
#else

#ifdef SHADOWS
uniform highp sampler2DShadow shadowMap;

float Sunlight() {
    const vec3 kBlur = vec3(0.00045, 0.00028, 0.0);
    float lit = 0.5 * (texture(shadowMap, vShadow + kBlur) + texture(shadowMap, vShadow - kBlur));
    vec3 fromMiddle = abs(vShadow - 0.5);
    return max(lit, smoothstep(0.42, 0.495, max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z)));
}
#else
float Sunlight() { return 1.0; }
#endif

vec3 Ambient(float upwards) {
    return mix(ambientEquator.rgb, upwards > 0.0 ? ambientSky.rgb : ambientGround.rgb, abs(upwards));
}

// What a mirror would show: a bright horizon between the sky and the ground.
vec3 Surroundings(float upwards) {
    vec3 sky = mix(fog.rgb * 1.5, ambientSky.rgb * 1.1, sqrt(max(upwards, 0.0)));
    return mix(ambientGround.rgb * 0.7, sky, smoothstep(-0.04, 0.06, upwards));
}

vec3 Diffuse(vec3 n, float sunlight) {
    return Ambient(n.y) + sunColor.rgb * (max(dot(n, toSun.xyz), 0.0) * sunlight);
}

// For matte things.
vec3 Shade(vec3 albedo, vec3 n) { return Linear(albedo) * Diffuse(n, Sunlight()); }

// Gloss 0 is chalk, and 1 is fresh paint.
vec3 Shade(vec3 albedo, vec3 n, float gloss) {
    float sunlight = Sunlight();
    vec3 view = normalize(vWorld - eye.xyz);
    vec3 mirrored = reflect(view, n);
    float grazing = 1.0 - abs(dot(view, n));
    float mirror = gloss * gloss * (0.06 + 0.5 * grazing * grazing * grazing * grazing);
    float highlight = pow(max(dot(mirrored, toSun.xyz), 0.0), 4.0 + 90.0 * gloss * gloss) * gloss * gloss;
    return mix(Linear(albedo) * Diffuse(n, sunlight), Surroundings(mirrored.y), mirror) +
           sunColor.rgb * (highlight * sunlight);
}

vec3 Finish(vec3 light) { return Display(mix(light, fog.rgb, vFog)); }

// For what a camera passes through, such as hoops and leaves: within `reach` metres of the eye the
// surface thins out in a fine pattern, which reads as fading, and is gone at a third of it. A
// reach of 0 keeps it whole.
void GiveWayToTheEye(float reach) {
    if (reach <= 0.0) return;
    const float kOrder[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0,
                                       3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
    float kept = smoothstep(reach / 3.0, reach, distance(vWorld, eye.xyz));
    ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
    if (kept * 16.0 < kOrder[cell.y * 4 + cell.x] + 0.5) discard;
}
#endif
