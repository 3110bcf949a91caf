// A breathing light for effect objects, which thins out up to _FadeDist above the object's foot (0: not at all).
#include "mesh"

varying vec3 vLight;
varying float vFade;

#ifdef VERTEX
#define _Color aObject0
#define _Breath_Rate aObject1.x
#define _FadeDist aObject2.x

void main() {
    vec3 world = WorldPosition();
    float breath = 0.75 + 0.25 * sin(uTime * _Breath_Rate * 6.2832);
    vLight = _Color.rgb * _Color.a * aColor.rgb * aColor.a * breath;
    vFade = _FadeDist > 0.0 ? (world.y - aWorldRow1.w) / _FadeDist : 0.0;
    gl_Position = ToClipInFront(world);
}
#else
void main() {
    outColor = vec4(vLight * (1.0 - clamp(vFade, 0.0, 1.0)), 0.0);
}
#endif
