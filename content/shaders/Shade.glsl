// Unlit and see-through by the vertices' alpha: baked shadows, glass, steam.
#include "mesh"
#include "light"

varying vec4 vColor;

#ifdef VERTEX
void main() {
    vColor = vec4(AtThisHour(aColor.rgb), aColor.a);
    gl_Position = ToClipInFront(WorldPosition());
}
#else
void main() {
    float alpha = clamp(vColor.a, 0.0, 1.0);
    outColor = vec4(vColor.rgb * alpha, alpha);
}
#endif
