// The crowd's characters: their vertices are read, frame by frame, from a baked animation texture, and their faces are
// lit by their slope.

#ifdef VERTEX
uniform highp sampler2D _AnimTexture;

// Whether the character shows a baked frame, as the character's _AnimState has it: the texel at which its frame
// starts, the two bounds of the stored positions, and 1.
bool IsAnimated(vec4 state) {
    return state.w > 0.5;
}

// The vertex in that frame, as a place between the two bounds.
vec3 AnimatedPosition(vec4 state) {
    int width = textureSize(_AnimTexture, 0).x;
    int texel = int(state.x) + gl_VertexID;
    vec3 stored = texelFetch(_AnimTexture, ivec2(texel % width, texel / width), 0).rgb;
    return state.y + stored * (state.z - state.y);
}
#else
// The texture holds no normals, but the faces are flat, so the slope of the surface gives them.
vec3 CrowdColor(vec3 albedo, vec3 world) {
    vec3 normal = normalize(cross(dFdy(world), dFdx(world)));
    normal = faceforward(normal, uCameraForward, normal);
    // A little light from the viewer's side lifts the figures off the scenery, at night above all.
    vec3 color = albedo * (Daylight(normal) - 0.08 * dot(normal, uCameraForward));
    return mix(AtThisHour(color), color, 0.18);
}
#endif
