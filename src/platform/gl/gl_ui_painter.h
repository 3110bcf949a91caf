// Draws a frame's UI batches into the bound framebuffer.
#pragma once

#include "engine/render/draw_list.h"
#include "platform/gl/gl_resources.h"

namespace Platform {

class GlUiPainter {
public:
    explicit GlUiPainter(GlResources& resources);

    void Paint(const Engine::DrawList& list);

private:
    GlResources& _resources;
    GlVertexArray _array;
    GlBuffer _vertices;
    GlBuffer _indices;
};

} // namespace Platform
