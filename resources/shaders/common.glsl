// What every shader has: the frame's values, the mesh's attributes, and the colour conventions.
// Colours come in and go out as sRGB, with the square standing in for its curve; light is linear.
precision highp float;

layout(std140) uniform Frame {
    mat4 worldToClip;
    mat4 clipToDirection;
    mat4 worldToShadow;
    vec4 eye;  // Where the picture is seen from; w is unused.
    vec4 toSun;
    vec4 sunColor;
    vec4 ambientSky;
    vec4 ambientEquator;
    vec4 ambientGround;
    vec4 fog;  // Colour and density.
};

// Seconds of the game's clock, outside the block: a shader that reads it is known to move on its
// own, and what it draws is never kept from one frame to the next.
uniform float frameTime;

vec3 Linear(vec3 color) { return color * color; }

// Rolls bright light off gently instead of clipping it.
vec3 Display(vec3 light) { return sqrt(light * inversesqrt(0.8 + 0.42 * light * light)); }

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 boneIndices;
layout(location = 5) in vec4 boneWeights;
layout(location = 6) in mat4 instance;
uniform mat4 toWorld;
uniform mat4 bones[16];

mat4 Placement() {
#if defined(INSTANCED)
    return toWorld * instance;
#elif defined(SKINNED)
    ivec4 index = ivec4(boneIndices);
    return bones[index.x] * boneWeights.x + bones[index.y] * boneWeights.y +
           bones[index.z] * boneWeights.z + bones[index.w] * boneWeights.w;
#else
    return toWorld;
#endif
}
#else
#define VARYING in
out vec4 fragment;
#endif
