// Lanterns, paper windows and fires: like any surface by day, and lit from within at night.
#include "mesh"
#include "light"

varying vec3 vColor;

#ifdef VERTEX
const vec3 kFlame = vec3(0.34, 0.30, 0.10);

void main() {
    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();
    vec3 unlit = AtThisHour(aColor.rgb * mix(Daylight(normal), vec3(1.0), 0.4));
    // The flame shows most through the faces that look at the viewer.
    float facing = max(-dot(normal, uCameraForward), 0.0);
    vec3 lit = (aColor.rgb * vec3(1.15, 1.02, 0.85) + kFlame * facing * facing) * Flicker(world, uTime);
    vColor = mix(unlit, lit, _NightRatio);
    gl_Position = ToClip(world);
}
#else
void main() {
    outColor = vec4(vColor, 1.0);
}
#endif
