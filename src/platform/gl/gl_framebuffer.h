// Something to draw into other than the window.
#pragma once

#include "platform/gl/gl_object.h"

namespace Platform {

class GlFramebuffer {
public:
    struct Format {
        int width = 0;
        int height = 0;
        int samples = 0;
        /// Depth, and a stencil with it.
        bool hasDepth = false;

        bool operator==(const Format&) const = default;
    };

    /// Colours go into the texture if one is given. Throws when the driver refuses the format.
    explicit GlFramebuffer(const Format& format, GLuint texture = 0);

    GLuint Name() const { return _framebuffer.Name(); }
    const Format& GetFormat() const { return _format; }

private:
    void Attach(GLenum attachment, const GlRenderbuffer& buffer, GLenum storage);

    Format _format;
    GlRenderbuffer _color;
    GlRenderbuffer _depth;
    GlObject<glGenFramebuffers, glDeleteFramebuffers> _framebuffer;
};

} // namespace Platform
