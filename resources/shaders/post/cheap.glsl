// The whole blur and glow in one coarse pass.
#include "post/pass.glsl"

#ifdef FRAGMENT
void main() { fragment = Composite(Blurred(_MainTex, 1.0), Blurred(_MainTex, 5.0)); }
#endif
