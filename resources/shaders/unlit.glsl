// Shows its colours exactly as they are.
#include "surface.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _OffsetU, _OffsetV;
uniform vec4 _Color;

void main() { fragment = vColor * _Color * texture(_MainTex, vUv + vec2(_OffsetU, _OffsetV)); }
#endif
