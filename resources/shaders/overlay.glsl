// The user interface. toWorld takes pixels straight to clip space.
#include "common.glsl"

VARYING vec2 vUv;
VARYING vec4 vColor;
uniform sampler2D _MainTex;

void main() {
#ifdef VERTEX
    vUv = uv;
    vColor = color;
    gl_Position = toWorld * vec4(position.xy, 0.0, 1.0);
#else
    fragment = vColor * texture(_MainTex, vUv);
#endif
}
