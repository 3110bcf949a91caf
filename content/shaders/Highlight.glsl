// One see-through colour, laid over a model to single it out.
#include "mesh"

uniform vec4 _BaseColor;

#ifdef VERTEX
void main() {
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    outColor = vec4(_BaseColor.rgb * _BaseColor.a, _BaseColor.a);
}
#endif
