// A soft round shadow that fills a quad.
#include "mesh"

uniform vec4 _BaseColor;
varying vec2 vOffset;

#ifdef VERTEX
void main() {
    vOffset = aUv * 2.0 - 1.0;
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    float alpha = _BaseColor.a * (1.0 - smoothstep(0.45, 1.0, length(vOffset)));
    outColor = vec4(_BaseColor.rgb * alpha, alpha);
}
#endif
