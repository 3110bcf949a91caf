// A court actor fading in or out of the underworld's court: one of the crowd, tinted by _Color's colour and seen
// through by as much as its alpha lacks. A character whose frames are not baked yet stands in its bind pose.
#include "mesh"
#include "light"
#include "baked"

varying vec3 vAlbedo;
varying vec3 vWorld;
varying vec4 vTint;

#ifdef VERTEX
#define _AnimState aObject0
#define _Color aObject1

void main() {
    vWorld = ToWorld(vec4(IsAnimated(_AnimState) ? AnimatedPosition(_AnimState) : aPosition, 1.0));
    vAlbedo = aColor.rgb;
    vTint = vec4(_Color.rgb, clamp(_Color.a, 0.0, 1.0));
    gl_Position = ToClip(vWorld);
}
#else
void main() {
    outColor = vec4(CrowdColor(vAlbedo, vWorld) * vTint.rgb * vTint.a, vTint.a);
}
#endif
