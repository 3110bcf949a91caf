// Sprites and glyphs. The inputs are those of UiVertex, and the output is premultiplied.

#ifdef VERTEX
#define varying out
#else
#define varying in
#endif

varying vec2 vUv;
varying vec4 vColor;
varying float vShine;
// The paint, then grey, additive and dilate in 0..1.
flat varying vec4 vStyle;

#ifdef VERTEX
uniform mat4 uToClip;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aStyle;
layout(location = 4) in float aShine;

void main() {
    vUv = aUv;
    vColor = aColor;
    vShine = aShine;
    vStyle = vec4(aStyle.x, aStyle.yzw / 255.0);
    vec4 clip = uToClip * vec4(aPosition, 1.0);
    // Labels in the world are never cut off by the camera's near and far planes.
    gl_Position = vec4(clip.xy, 0.0, clip.w);
}
#else
// As in UiPaint.
const int kSprite = 1, kGlyphCoverage = 2, kGlyphDistance = 3;

uniform sampler2D uSprites;
uniform sampler2D uGlyphs;

out vec4 outColor;

vec4 Picture() {
    int paint = int(vStyle.x);
    if (paint == kSprite)
        return textureLod(uSprites, vUv, 0.0);
    if (paint == kGlyphCoverage)
        return vec4(textureLod(uGlyphs, vUv, 0.0).r);
    if (paint == kGlyphDistance) {
        float inside = textureLod(uGlyphs, vUv, 0.0).r - 0.5 + vStyle.w;
        return vec4(clamp(inside / max(length(vec2(dFdx(inside), dFdy(inside))), 0.0001) + 0.5, 0.0, 1.0));
    }
    return vec4(1.0);
}

void main() {
    vec4 color = Picture() * vec4(vColor.rgb * vColor.a, vColor.a);
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.30, 0.59, 0.11))), vStyle.y);
    color.rgb = mix(color.rgb, vec3(color.a), 0.6 * (1.0 - smoothstep(0.0, 1.0, abs(vShine))));
    outColor = vec4(color.rgb, color.a * (1.0 - vStyle.z));
}
#endif
