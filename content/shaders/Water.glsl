// Still water with slow swells and drifting glints, drawn from the world position alone so that pieces join.
#include "mesh"
#include "light"

varying vec3 vColor;
varying vec3 vGlint;
varying vec2 vPlace;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vColor = AtThisHour(aColor.rgb * Daylight(WorldNormal()));
    vGlint = mix(AtThisHour(vec3(0.93, 0.99, 1.0)), vec3(0.62, 0.72, 0.95), _NightRatio);
    // Turned by 45 degrees, so that the ripples lie level on the screen.
    vPlace = vec2(world.x - world.z, world.x + world.z) * 0.7071;
    gl_Position = ToClip(world);
}
#else
void main() {
    vec2 p = vPlace;
    float swell = sin(p.x * 0.55 + sin(p.y * 0.8 + uTime * 0.35) * 1.3 + uTime * 0.25);
    float ripple = sin(p.y * 4.2 + sin(p.x * 1.7 + uTime * 0.8) * 0.9 + swell * 1.6 - uTime * 0.9);
    float patches = sin(p.x * 1.9 + p.y * 1.3 - uTime * 0.5) * sin(p.y * 1.1 - p.x * 0.6 + uTime * 0.3);
    float glint = smoothstep(1.02, 1.14, ripple * 0.72 + patches * 0.5);
    vec3 water = vColor * (1.0 + 0.035 * swell + 0.018 * ripple);
    outColor = vec4(mix(water, vGlint, glint * 0.5), 1.0);
}
#endif
