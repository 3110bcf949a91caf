// Characters whose vertices are read, frame by frame, from a baked animation texture.
#include "mesh"
#include "light"
#include "baked"

varying vec3 vAlbedo;
varying vec3 vWorld;

#ifdef VERTEX
#define _AnimState aObject0

void main() {
    vWorld = ToWorld(vec4(IsAnimated(_AnimState) ? AnimatedPosition(_AnimState) : aPosition, 1.0));
    vAlbedo = aColor.rgb;
    gl_Position = ToClip(vWorld);
}
#else
void main() {
    outColor = vec4(CrowdColor(vAlbedo, vWorld), 1.0);
}
#endif
