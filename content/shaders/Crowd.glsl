// Characters whose vertices are read, frame by frame, from a baked animation texture.
#include "mesh"
#include "light"
#include "baked"

varying vec3 vAlbedo;
varying vec3 vWorld;

#ifdef VERTEX
#define _IsAnim aObject0.x
#define _AnimFrameIndex aObject1.x
#define _VertexCount aObject2.x
#define _AnimStartPos aObject3.xy
#define _MinMaxBonePosBounds aObject4.xy

void main() {
    vec3 local = _IsAnim > 0.5 ? AnimatedPosition(_AnimFrameIndex, _VertexCount, _AnimStartPos, _MinMaxBonePosBounds)
                               : aPosition;
    vWorld = ToWorld(vec4(local, 1.0));
    vAlbedo = aColor.rgb;
    gl_Position = ToClip(vWorld);
}
#else
void main() {
    outColor = vec4(CrowdColor(vAlbedo, vWorld), 1.0);
}
#endif
