// Blurs a picture into a smaller one.
#include "post/pass.glsl"

#ifdef FRAGMENT
void main() { fragment = vec4(Blurred(_MainTex, 1.0), 1.0); }
#endif
