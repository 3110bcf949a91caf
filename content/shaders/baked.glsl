// The crowd's characters: their vertices are read, frame by frame, from a baked animation texture, and their faces are
// lit by their slope.

#ifdef VERTEX
uniform highp sampler2D _AnimTexture;

// The vertex in the frame that starts `frame * vertexCount` texels after `start`, as a place between the two bounds.
vec3 AnimatedPosition(float frame, float vertexCount, vec2 start, vec2 bounds) {
    int width = textureSize(_AnimTexture, 0).x;
    ivec2 first = ivec2(start);
    int texel = first.x + width * first.y + int(frame) * int(vertexCount) + gl_VertexID;
    vec3 stored = texelFetch(_AnimTexture, ivec2(texel % width, texel / width), 0).rgb;
    return bounds.x + stored * (bounds.y - bounds.x);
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
