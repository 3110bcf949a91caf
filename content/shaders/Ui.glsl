// Sprites and glyphs. The inputs are those of UiVertex, and the output is premultiplied.

#ifdef VERTEX
#define varying out
#else
#define varying in
#endif

varying vec2 vUv;
varying vec4 vColor;
varying float vShine;
// The paint, then grey and additive in 0..1.
flat varying vec3 vStyle;

#ifdef VERTEX
uniform mat4 uToClip;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aStyle;
layout(location = 4) in float aShine;

void main() {
    vUv = aUv;
    vColor = aColor;
    vShine = aShine;
    vStyle = vec3(aStyle.x, aStyle.yz / 255.0);
    vec4 clip = uToClip * vec4(aPosition, 1.0);
    // Labels in the world are never cut off by the camera's near and far planes.
    gl_Position = vec4(clip.xy, 0.0, clip.w);
}
#else
// As in UiPaint.
const int kSprite = 1;

uniform sampler2D uSprites;

out vec4 outColor;

vec4 Picture() {
    return int(vStyle.x) == kSprite ? textureLod(uSprites, vUv, 0.0) : vec4(1.0);
}

void main() {
    vec4 color = Picture() * vec4(vColor.rgb * vColor.a, vColor.a);
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.30, 0.59, 0.11))), vStyle.y);
    color.rgb = mix(color.rgb, vec3(color.a), 0.6 * (1.0 - smoothstep(0.0, 1.0, abs(vShine))));
    outColor = vec4(color.rgb, color.a * (1.0 - vStyle.z));
}
#endif
