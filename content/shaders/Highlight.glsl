// A see-through glow, laid over a model to single it out. It keeps some of the model's colours and shading, so that it
// can also stand in for a model that is not built yet.
#include "mesh"
#include "light"

uniform vec4 _BaseColor;
varying vec3 vColor;

#ifdef VERTEX
void main() {
    vColor = mix(_BaseColor.rgb, aColor.rgb, 0.35) * Daylight(WorldNormal()) * 1.15;
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    outColor = vec4(min(vColor, 1.0) * _BaseColor.a, _BaseColor.a);
}
#endif
