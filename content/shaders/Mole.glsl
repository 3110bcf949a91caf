// The prisoners of whack-a-mole: lit like the gaol, and faded as a whole by "_Color" when they are caught.
#include "mesh"
#include "light"

uniform vec4 _Color;
varying vec3 vColor;

#ifdef VERTEX
void main() {
    vColor = aColor.rgb * Daylight(WorldNormal()) * _Color.rgb;
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    outColor = vec4(vColor * _Color.a, _Color.a);
}
#endif
