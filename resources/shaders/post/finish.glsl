// Blurs the camera's picture away from the focus, and adds the glow.
#include "post/pass.glsl"

#ifdef FRAGMENT
uniform sampler2D _BlurTexD;
uniform highp sampler2D _Depth;
uniform float _Near, _Far;
uniform float _DepthFar;  // The distance that is sharp.
uniform float _DOFApature;
uniform float _BloomStrength;

void main() {
    float away = _Near * _Far / mix(_Far, _Near, texture(_Depth, vUv).r);
    float blur = smoothstep(0.25, 1.0, abs(1.0 - _DepthFar / away) * _DOFApature);
    vec4 composite = texture(_BlurTexD, vUv);
    vec3 picture = mix(texture(_MainTex, vUv).rgb, composite.rgb, blur);
    vec3 glow = composite.rgb * (composite.a * _BloomStrength);
    fragment = vec4(picture + glow * (1.0 - picture), 1.0);
}
#endif
