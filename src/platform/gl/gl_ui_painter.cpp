/*
 * Draws a frame's UI batches in list order, blended, with no depth test or culling. The
 * constructor records the vertex layout once. Paint refills both buffers, then gives each batch
 * its matrix, sprite texture and clip before drawing that batch's range of the shared indices.
 */
#include "platform/gl/gl_ui_painter.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

using namespace Engine;

/// The shader inputs, as content/shaders/Ui.glsl declares them.
enum UiAttribute : GLuint { kUiPosition, kUiUv, kUiColor, kUiStyle, kUiShine };
constexpr int kSpriteUnit = 0;

// Maps pixels counted from the bottom left to clip space: at a width of 800, x = 0 gives -1 and x
// = 800 gives 2 - 1 = 1. Both sizes must be above zero.
Mat4 PixelsToClip(int width, int height) {
    Mat4 matrix(1.0f);
    matrix[0][0] = 2.0f / static_cast<float>(width);
    matrix[1][1] = 2.0f / static_cast<float>(height);
    matrix[3] = Vec4(-1.0f, -1.0f, 0.0f, 1.0f);
    return matrix;
}

void SetClip(const std::optional<UiClip>& clip, int width, int height) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Edges are rounded rather than sizes, so clips that share an edge meet: 10.4 to 20.6 becomes
    // 10 to 21, which is 11 pixels.
    const auto toPixel = [](float value, int limit) {
        return static_cast<int>(std::lround(std::clamp(value, 0.0f, static_cast<float>(limit))));
    };
    const int left = toPixel(clip->xMin, width);
    const int bottom = toPixel(clip->yMin, height);
    glEnable(GL_SCISSOR_TEST);
    // glScissor rejects negative sizes, so a clip whose edges cross becomes an empty one.
    glScissor(left, bottom, std::max(0, toPixel(clip->xMax, width) - left),
              std::max(0, toPixel(clip->yMax, height) - bottom));
}

} // namespace

GlUiPainter::GlUiPainter(GlResources& resources) : _resources(resources) {
    glBindVertexArray(_array.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    SetAttribute(kUiPosition, 3, GL_FLOAT, false, sizeof(UiVertex), offsetof(UiVertex, position));
    SetAttribute(kUiUv, 2, GL_FLOAT, false, sizeof(UiVertex), offsetof(UiVertex, uv));
    SetAttribute(kUiColor, 4, GL_UNSIGNED_BYTE, true, sizeof(UiVertex), offsetof(UiVertex, color));
    SetAttribute(kUiStyle, 3, GL_UNSIGNED_BYTE, false, sizeof(UiVertex), offsetof(UiVertex, paint));
    SetAttribute(kUiShine, 1, GL_FLOAT, false, sizeof(UiVertex), offsetof(UiVertex, shine));
    glBindVertexArray(0);
}

void GlUiPainter::Paint(const DrawList& list) {
    if (list.ui.Batches().empty())
        return;
    const GlProgram& program = _resources.Program(*list.uiShader, false);
    program.Use();
    glUniform1i(program.Location("uSprites"), kSpriteUnit);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);

    glBindVertexArray(_array.Name());
    Fill(GL_ARRAY_BUFFER, _vertices, list.ui.Vertices(), GL_STREAM_DRAW);
    // The index binding belongs to the vertex array's state, so the array must already be bound
    // here.
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, list.ui.Indices(), GL_STREAM_DRAW);

    const Mat4 pixelsToClip = PixelsToClip(list.width, list.height);
    for (const UiBatch& batch : list.ui.Batches()) {
        const Mat4& toClip = batch.state.space == UiSpace::Screen ? pixelsToClip : list.worldUiViewProjection;
        glUniformMatrix4fv(program.Location("uToClip"), 1, GL_FALSE, &toClip[0][0]);
        _resources.BindTexture(kSpriteUnit, batch.state.sprites);
        SetClip(batch.state.clip, list.width, list.height);
        // The offset is in bytes: a batch that starts at index 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
    // Left on, the test would also cut later clears and draws.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

} // namespace Platform
