// A court actor fading in or out of the underworld's court: lit like Lit, tinted by _Color's colour and seen through
// by as much as its alpha lacks.
#include "mesh"
#include "light"

varying vec4 vColor;

#ifdef VERTEX
#define _Color aObject0

void main() {
    vec3 lit = AtThisHour(aColor.rgb * Daylight(WorldNormal())) * _Color.rgb;
    vColor = vec4(lit, clamp(_Color.a, 0.0, 1.0));
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    outColor = vec4(vColor.rgb * vColor.a, vColor.a);
}
#endif
