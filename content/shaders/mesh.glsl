// What every mesh shader is given, and how a vertex gets to the world. Colours are sRGB throughout, and outputs are
// premultiplied, so a shader adds light by writing an alpha of 0.

uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uCameraForward;
uniform float uTime;

#ifdef VERTEX
#define varying out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aBoneIndices;
layout(location = 5) in vec4 aBoneWeights;
layout(location = 6) in vec4 aWorldRow0;
layout(location = 7) in vec4 aWorldRow1;
layout(location = 8) in vec4 aWorldRow2;
// The material's objectProperties, in their order.
layout(location = 9) in vec4 aObject0;
layout(location = 10) in vec4 aObject1;
layout(location = 11) in vec4 aObject2;
layout(location = 12) in vec4 aObject3;
layout(location = 13) in vec4 aObject4;

#ifdef SKINNED
uniform mat4 uBones[MAX_BONES];

vec3 ToWorld(vec4 local) {
    ivec4 bones = ivec4(aBoneIndices);
    return (uBones[bones.x] * local * aBoneWeights.x + uBones[bones.y] * local * aBoneWeights.y +
            uBones[bones.z] * local * aBoneWeights.z + uBones[bones.w] * local * aBoneWeights.w).xyz;
}
#else
vec3 ToWorld(vec4 local) {
    return vec3(dot(aWorldRow0, local), dot(aWorldRow1, local), dot(aWorldRow2, local));
}
#endif

vec3 WorldPosition() {
    return ToWorld(vec4(aPosition, 1.0));
}

vec3 WorldNormal() {
    return normalize(ToWorld(vec4(aNormal, 0.0)));
}

vec4 ToClip(vec3 world) {
    return uViewProjection * vec4(world, 1.0);
}

// For what lies flat on another surface and must not flicker against it.
vec4 ToClipInFront(vec3 world) {
    return ToClip(world - uCameraForward * 0.02);
}

#else
#define varying in

out vec4 outColor;
#endif
