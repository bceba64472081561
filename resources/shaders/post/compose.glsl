// The blur and the glow, from the two shrunken pictures.
#include "post/pass.glsl"

#ifdef FRAGMENT
uniform sampler2D _BlurTexA;
uniform sampler2D _BlurTexB;

void main() { fragment = Composite(Blurred(_BlurTexA, 0.5), Blurred(_BlurTexB, 1.5)); }
#endif
