// A tinted pane that mirrors more of the sky the more it is seen edge on. Vertex alpha is the tint's
// strength.
#include "surface.glsl"

#ifdef FRAGMENT
void main() {
    vec3 n = normalize(vNormal);
    vec3 view = normalize(vWorld - eye.xyz);
    vec3 mirrored = reflect(view, n);
    float grazing = 1.0 - abs(dot(view, n));
    float mirror = 0.1 + 0.6 * grazing * grazing;
    float glint = pow(max(dot(mirrored, toSun.xyz), 0.0), 160.0) * Sunlight();
    vec3 light = mix(Linear(vColor.rgb), Surroundings(mirrored.y + 0.1), mirror) + sunColor.rgb * glint;
    fragment = vec4(Finish(light), min(vColor.a + 0.4 * mirror + glint, 0.92));
}
#endif
