// Fills the shadow map.
#include "common.glsl"

void main() {
#ifdef VERTEX
    gl_Position = worldToClip * (Placement() * vec4(position, 1.0));
#endif
}
