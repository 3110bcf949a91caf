// Opaque, flat-coloured surfaces. Their normals are flat too, so lighting the vertices is exact.
#include "mesh"
#include "light"

varying vec3 vColor;

#ifdef VERTEX
void main() {
    vColor = AtThisHour(aColor.rgb * Daylight(WorldNormal()));
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    outColor = vec4(vColor, 1.0);
}
#endif
