// A compiled shader and the list of the uniforms that it uses.
#pragma once

#include "engine/render/property_block.h"
#include "engine/render/shader.h"
#include "platform/gl/gl_object.h"

#include <vector>

namespace Platform {

class GlProgram {
public:
    struct Uniform {
        Engine::PropertyId id;
        GLint location;
        GLenum type;
    };

    /// Throws with the compiler's messages.
    GlProgram(const Engine::Shader& shader, bool isSkinned);
    ~GlProgram() { glDeleteProgram(_name); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(_name); }
    const std::vector<Uniform>& Uniforms() const { return _uniforms; }
    /// -1, which GL ignores, for a uniform that the program does not use.
    GLint Location(Engine::PropertyId id) const;

private:
    void ListUniforms();

    GLuint _name = 0;
    std::vector<Uniform> _uniforms;
};

} // namespace Platform
