// The light of the world: a warm sun, a cool sky, light thrown back by the ground, and the tint of the hour.

uniform vec4 _NightColor;
uniform float _NightRatio;

// The shadows that are baked into the scenery assume this direction.
const vec3 kToSun = vec3(-0.443, 0.886, 0.133);
const vec3 kSun = vec3(0.395, 0.330, 0.220);
const vec3 kSky = vec3(0.660, 0.708, 0.785);
const vec3 kGround = vec3(0.760, 0.720, 0.690);

// About 1 on a level surface, so that floors show the colours that they were given.
vec3 Daylight(vec3 normal) {
    return mix(kGround, kSky, normal.y * 0.5 + 0.5) + kSun * max(dot(normal, kToSun), 0.0);
}

// Colours fade in the dark as well as turning blue. A tint that nobody has published reads as zeroes, and means noon.
vec3 AtThisHour(vec3 color) {
    vec3 grey = vec3(dot(color, vec3(0.30, 0.55, 0.15)));
    return mix(color, grey, 0.35 * _NightRatio) * mix(vec3(1.0), _NightColor.rgb, _NightColor.a);
}

// A slow, uneven waver around 1, different from lamp to lamp.
float Flicker(vec3 world, float time) {
    float phase = dot(world.xz, vec2(0.31, 0.43));
    return 1.0 + 0.04 * sin(time * 2.3 + phase) + 0.025 * sin(time * 5.9 + phase * 1.7);
}
