/*
 * Builds a GL program from one shader source, compiled once for each stage with different
 * definitions in front, and then lists its active uniforms. Compile errors are only gathered at
 * first; a failed link turns them into the exception. The list serves both lookups by id and
 * callers that walk through all uniforms.
 */
#include "platform/gl/gl_program.h"

#include "engine/render/mesh.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace Platform {
namespace {

/// Compiles one stage into the program, and gives the compiler's complaints if it fails.
std::string AttachStage(GLuint program, GLenum stage, const Engine::Shader& shader, bool isSkinned) {
    // The version must be the first line, so the definitions follow it and the shader's own text
    // comes last. `VERTEX` or `FRAGMENT` picks the stage's part of that text.
    const std::string source = fmt::format(
        "#version 300 es\nprecision highp float;\nprecision highp int;\n#define {}\n{}#define MAX_BONES {}\n{}",
        stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", isSkinned ? "#define SKINNED\n" : "", Engine::kMaxBones,
        shader.Source());
    const char* text = source.c_str();
    const GLuint name = glCreateShader(stage);
    glShaderSource(name, 1, &text, nullptr);
    glCompileShader(name);

    GLint isCompiled = GL_FALSE;
    std::array<char, 2048> log{};
    glGetShaderiv(name, GL_COMPILE_STATUS, &isCompiled);
    // After a successful compile the log stays all zeros, and the result is an empty string.
    if (!isCompiled)
        glGetShaderInfoLog(name, log.size(), nullptr, log.data());
    glAttachShader(program, name);
    // GL only marks an attached shader for deletion; it goes when the program does.
    glDeleteShader(name);
    return log.data();
}

} // namespace

GlProgram::GlProgram(const Engine::Shader& shader, bool isSkinned) : _name(glCreateProgram()) {
    std::string complaints = AttachStage(_name, GL_VERTEX_SHADER, shader, isSkinned);
    complaints += AttachStage(_name, GL_FRAGMENT_SHADER, shader, isSkinned);
    glLinkProgram(_name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
        // The destructor does not run for a constructor that throws, so the name is freed here.
        glDeleteProgram(_name);
        throw std::runtime_error(
            fmt::format("Shader '{}' does not compile:\n{}{}", shader.Name(), complaints, log.data()));
    }
    ListUniforms();
}

GLint GlProgram::Location(Engine::PropertyId id) const {
    for (const Uniform& uniform : _uniforms)
        if (uniform.id == id)
            return uniform.location;
    return -1;
}

void GlProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> text{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, index, text.size(), nullptr, &size, &type, text.data());
        // An array is reported under the name of its first element.
        const std::string_view name = text.data();
        // The id drops the index, so `uBones[0]` is found as `uBones`. Without a bracket `find`
        // gives `npos` and the whole name is kept.
        _uniforms.push_back({name.substr(0, name.find('[')), glGetUniformLocation(_name, text.data()), type});
    }
}

} // namespace Platform
