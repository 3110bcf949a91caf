// Draws a frame's list with OpenGL ES 3.0. The context that is current when the renderer is made must be current
// whenever it is used, and must outlive it. Drawing throws when a shader does not compile.
#pragma once

#include "engine/render/draw_list.h"
#include "platform/gl/image.h"

#include <memory>

namespace Platform {

class GlFramebuffer;
class GlResources;
class GlScenePainter;
class GlUiPainter;

class GlRenderer final : public Engine::RenderDevice {
public:
    GlRenderer();
    ~GlRenderer() override;

    /// Whether the processor stands in for a graphics card, which makes smooth edges too dear.
    bool IsSoftware() const;

    /// Draws into the window's back buffer.
    void Draw(const Engine::DrawList& list) override;
    /// Draws into a picture of the list's size instead.
    Image Capture(const Engine::DrawList& list);

private:
    void DrawInto(unsigned output, const Engine::DrawList& list);
    void DrawScreenPass(unsigned output, const Engine::DrawList& list, const Engine::CameraPass& pass);

    std::unique_ptr<GlResources> _resources;
    std::unique_ptr<GlScenePainter> _scene;
    std::unique_ptr<GlUiPainter> _ui;
    std::unique_ptr<GlFramebuffer> _sceneBuffer;
    std::unique_ptr<GlFramebuffer> _resolveBuffer;
    int _samples = 0;
};

} // namespace Platform
