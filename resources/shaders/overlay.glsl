// The user interface. toWorld takes pixels straight to clip space, and each triangle is masked by a
// rounded box, whose measures come in the attributes that flat things have no other use for.
#include "common.glsl"

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec2 vLocal;
flat VARYING vec2 vHalfSize;
flat VARYING vec3 vOutline;  // Corner radius, line width, and one over the edge's softness.
uniform sampler2D _MainTex;

void main() {
#ifdef VERTEX
    vUv = uv;
    vColor = color;
    vLocal = boneWeights.xy;
    vHalfSize = boneWeights.zw;
    vOutline = vec3(normal.xy, 1.0 / normal.z);
    gl_Position = toWorld * vec4(position.xy, 0.0, 1.0);
#else
    vec2 beyond = abs(vLocal) - vHalfSize + vOutline.x;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - vOutline.x;
    float within = min(-outside, outside + vOutline.y);
    fragment = vColor * texture(_MainTex, vUv);
    fragment.a *= smoothstep(-0.5, 0.5, within * vOutline.z);
#endif
}
