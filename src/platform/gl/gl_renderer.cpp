/*
 * Turns a draw list into a finished picture, in the window or in an image. `DrawInto` brings the
 * resources up to date, uploads the instances, runs the camera passes in order and paints the
 * interface last, at full output size. Passes with a target draw straight into their texture; the
 * others go through an offscreen buffer that may be scaled and multisampled. The offscreen buffers
 * are kept between frames and made again when their format changes.
 */
#include "platform/gl/gl_renderer.h"

#include "engine/assets/atlas.h"
#include "platform/gl/gl_scene_painter.h"
#include "platform/gl/gl_ui_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Platform {
namespace {

constexpr GLint kWantedSamples = 4;
constexpr GLuint kWindowFramebuffer = 0;

// The reference holds until a call for the same buffer with another format replaces it.
const GlFramebuffer& Ensure(std::unique_ptr<GlFramebuffer>& buffer, const GlFramebuffer::Format& format) {
    if (!buffer || buffer->GetFormat() != format)
        buffer = std::make_unique<GlFramebuffer>(format);
    return *buffer;
}

// The viewport is not part of a framebuffer, so it has to be set again with each binding.
void BindOutput(GLuint framebuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void Blit(const GlFramebuffer& source, GLuint target, int width, int height) {
    const GlFramebuffer::Format& from = source.GetFormat();
    const bool isSameSize = from.width == width && from.height == height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      isSameSize ? GL_NEAREST : GL_LINEAR);
}

// At least 1, since a buffer needs some extent: 1080 at 0.5 gives 540, and 1 at 0.25 still gives
// 1.
int Scaled(int pixels, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale)));
}

} // namespace

GlRenderer::GlRenderer()
    : _resources(std::make_unique<GlResources>()), _scene(std::make_unique<GlScenePainter>(*_resources)),
      _ui(std::make_unique<GlUiPainter>(*_resources)) {
    glGetIntegerv(GL_MAX_SAMPLES, &_samples);
    _samples = std::min(_samples, kWantedSamples);
}

// Defined here because `unique_ptr` needs the complete types to delete them, and the header only
// declares them.
GlRenderer::~GlRenderer() = default;

bool GlRenderer::IsSoftware() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
}

void GlRenderer::Draw(const Engine::DrawList& list) {
    if (list.width > 0 && list.height > 0)
        DrawInto(kWindowFramebuffer, list);
}

Image GlRenderer::Capture(const Engine::DrawList& list) {
    // One sample, because `glReadPixels` cannot read a multisampled framebuffer.
    const GlFramebuffer output({list.width, list.height});
    DrawInto(output.Name(), list);

    const std::size_t rowSize = static_cast<std::size_t>(list.width) * 4;
    Image image{list.width, list.height, std::vector<std::uint8_t>(rowSize * list.height)};
    glReadPixels(0, 0, list.width, list.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const auto row = [&](int index) { return image.pixels.data() + index * rowSize; };
    // GL hands out the bottom row first, so the rows are swapped in pairs from the outside in. Of
    // 5 rows, 0 trades with 4 and 1 with 3, while 2 stays.
    for (int top = 0, bottom = list.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(row(top), row(top + 1), row(bottom));
    return image;
}

void GlRenderer::DrawInto(unsigned output, const Engine::DrawList& list) {
    Engine::Atlas::Instance().PaintPending();
    _resources->DropDead();
    // Every shader gives premultiplied colours, so one function both covers and adds.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _scene->Prepare(list);

    bool isCovered = false;
    for (const Engine::CameraPass& pass : list.passes) {
        if (pass.target) {
            BindOutput(_resources->Framebuffer(*pass.target).Name(), pass.target->Width(), pass.target->Height());
            _scene->Paint(list, pass);
        } else {
            // The blit replaces the whole output without blending, so a later screen pass hides an
            // earlier one.
            DrawScreenPass(output, list, pass);
            isCovered = true;
        }
    }

    BindOutput(output, list.width, list.height);
    // With no screen pass, nothing has written the output yet, and the interface would blend over
    // leftovers.
    if (!isCovered) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    _ui->Paint(list);
}

void GlRenderer::DrawScreenPass(unsigned output, const Engine::DrawList& list, const Engine::CameraPass& pass) {
    const int width = Scaled(list.width, list.renderScale);
    const int height = Scaled(list.height, list.renderScale);
    const int samples = list.antialias ? _samples : 0;
    const GlFramebuffer* picture = &Ensure(_sceneBuffer, {width, height, samples, true});
    BindOutput(picture->Name(), width, height);
    _scene->Paint(list, pass);

    // Samples can be resolved only into a buffer of the same size and format, which the window's need not be.
    if (samples > 0) {
        // No depth here: only colour is copied on. Scaling waits for the last blit, since a
        // multisampled source cannot be stretched.
        const GlFramebuffer& resolved = Ensure(_resolveBuffer, {width, height});
        Blit(*picture, resolved.Name(), width, height);
        picture = &resolved;
    }
    Blit(*picture, output, list.width, list.height);
}

} // namespace Platform
