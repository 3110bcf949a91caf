// Characters whose vertices are read, frame by frame, from a baked animation texture.
#include "mesh"
#include "light"

varying vec3 vAlbedo;
varying vec3 vWorld;

#ifdef VERTEX
#define _IsAnim aObject0.x
#define _AnimFrameIndex aObject1.x
#define _VertexCount aObject2.x
#define _AnimStartPos aObject3.xy
#define _MinMaxBonePosBounds aObject4.xy

uniform highp sampler2D _AnimTexture;

vec3 AnimatedPosition() {
    int width = textureSize(_AnimTexture, 0).x;
    ivec2 start = ivec2(_AnimStartPos);
    int texel = start.x + width * start.y + int(_AnimFrameIndex) * int(_VertexCount) + gl_VertexID;
    vec3 stored = texelFetch(_AnimTexture, ivec2(texel % width, texel / width), 0).rgb;
    return _MinMaxBonePosBounds.x + stored * (_MinMaxBonePosBounds.y - _MinMaxBonePosBounds.x);
}

void main() {
    vWorld = ToWorld(vec4(_IsAnim > 0.5 ? AnimatedPosition() : aPosition, 1.0));
    vAlbedo = aColor.rgb;
    gl_Position = ToClip(vWorld);
}
#else
void main() {
    // The texture holds no normals, but the faces are flat, so the slope of the surface gives them.
    vec3 normal = normalize(cross(dFdy(vWorld), dFdx(vWorld)));
    normal = faceforward(normal, uCameraForward, normal);
    // A little light from the viewer's side lifts the figures off the scenery, at night above all.
    vec3 color = vAlbedo * (Daylight(normal) - 0.08 * dot(normal, uCameraForward));
    outColor = vec4(mix(AtThisHour(color), color, 0.18), 1.0);
}
#endif
