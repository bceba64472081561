// Copies a picture to another size.
#include "post/pass.glsl"

#ifdef FRAGMENT
void main() { fragment = texture(_MainTex, vUv); }
#endif
