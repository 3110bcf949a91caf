// Pools of lantern light, added to the picture as night falls.
#include "mesh"
#include "light"

varying vec4 vColor;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vColor = vec4(aColor.rgb * _NightRatio * Flicker(world, uTime), aColor.a);
    // By day the triangles collapse, so that they cost no pixels.
    gl_Position = _NightRatio > 0.0 ? ToClipInFront(world) : vec4(0.0, 0.0, 2.0, 1.0);
}
#else
void main() {
    // Easing the last of the light out hides the rim of the mesh.
    float alpha = clamp(vColor.a, 0.0, 1.0);
    outColor = vec4(vColor.rgb * alpha * smoothstep(0.0, 0.25, alpha), 0.0);
}
#endif
