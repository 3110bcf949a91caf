// Particles: squares that face the camera, each with a shape drawn on it. Each is an instance of one square, whose
// vertices give their corners as their uv: the instance gives the particle's middle and radius, its angle and look, and
// its colour.
#include "mesh"
#include "light"

// As in ParticleShape. kGlowing is added to the shape of a particle that shines by itself.
const int kSoft = 0, kDisc = 1, kSquare = 2, kSpark = 3, kRing = 4, kCoin = 5, kPetal = 6;
const int kGlowing = 16;

varying vec4 vColor;
varying vec2 vCorner;
flat varying int vShape;

#ifdef VERTEX
#define _Middle aObject0.xyz
#define _Radius aObject0.w
#define _Angle aObject1.x
#define _Look aObject1.y
#define _Color aObject2

void main() {
    int look = int(_Look);
    vec2 offset = mat2(cos(_Angle), sin(_Angle), -sin(_Angle), cos(_Angle)) * aUv * _Radius;
    vec4 color = clamp(_Color, 0.0, 1.0);
    vCorner = aUv;
    vShape = look % kGlowing;
    vColor = vec4(look >= kGlowing ? color.rgb : AtThisHour(color.rgb), color.a);
    // Coming forward by its radius keeps a puff from being cut off by the floor that it rises from.
    gl_Position = ToClip(_Middle + uCameraRight * offset.x + uCameraUp * offset.y - uCameraForward * _Radius * 1.5);
}
#else
// Negative inside the shape.
float Distance(vec2 p) {
    vec2 a = abs(p);
    float box = max(a.x, a.y);
    if (vShape == kSquare)
        return box - 0.7;
    if (vShape == kSpark)
        return sqrt(a.x + 0.002) + sqrt(a.y + 0.002) - 1.0;
    if (vShape == kRing)
        return abs(length(p) - 0.85) - 0.08;
    if (vShape == kCoin)
        return max(length(p) - 0.92, 0.24 - box);
    if (vShape == kPetal)
        return length(vec2(a.x + 0.6, p.y)) - 1.1;
    return length(p) - 0.92;
}

void main() {
    float edge = Distance(vCorner);
    float coverage = clamp(0.5 - edge / max(fwidth(edge), 0.0001), 0.0, 1.0);
    if (vShape == kSoft)
        coverage = 1.0 - smoothstep(0.25, 1.0, length(vCorner));
    float rim = vShape == kCoin && edge > -0.13 ? 0.72 : 1.0;
    float alpha = vColor.a * coverage;
    outColor = vec4(vColor.rgb * rim * alpha, alpha);
}
#endif
