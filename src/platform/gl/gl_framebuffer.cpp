/*
 * Joins a colour part and, if asked, a depth and stencil part into one framebuffer and checks that
 * the driver accepts it. The constructor leaves the framebuffer bound, and `Attach` relies on
 * that.
 */
#include "platform/gl/gl_framebuffer.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Platform {

GlFramebuffer::GlFramebuffer(const Format& format, GLuint texture) : _format(format) {
    glBindFramebuffer(GL_FRAMEBUFFER, Name());
    // A given texture stays the caller's and has one sample, so it goes with `samples` of 0.
    if (texture != 0)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    else
        Attach(GL_COLOR_ATTACHMENT0, _color, GL_RGBA8);
    if (format.hasDepth)
        Attach(GL_DEPTH_STENCIL_ATTACHMENT, _depth, GL_DEPTH24_STENCIL8);
    // The members are complete by now, so throwing still frees their GL names.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("OpenGL cannot draw into {} x {} pixels", format.width, format.height));
}

void GlFramebuffer::Attach(GLenum attachment, const GlRenderbuffer& buffer, GLenum storage) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _format.samples, storage, _format.width, _format.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

} // namespace Platform
