// Shows its colours exactly as they are.
#include "surface.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _OffsetU, _OffsetV;
uniform vec4 _Tiling;  // Repeats of _MainTex in x and y; white, and so 1, when a material sets none.
uniform vec4 _Color;

void main() {
    fragment = vColor * _Color * texture(_MainTex, vUv * _Tiling.xy + vec2(_OffsetU, _OffsetV));
}
#endif
