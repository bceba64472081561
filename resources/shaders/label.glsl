// Lettering on something in the world: lit like it, and see-through between the letters.
#include "surface.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() {
    fragment = vec4(Finish(Shade(_Color.rgb, vNormal)), _Color.a * texture(_MainTex, vUv).a);
}
#endif
