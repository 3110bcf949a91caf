/*
 * Draws the meshes of one camera pass after another from a shared buffer of instances. `Prepare`
 * must fill that buffer for the frame before `Paint` runs, since the draws refer to their
 * instances by index into it. `Paint` clears the bound framebuffer and walks the pass's draws,
 * changing program and material state only where they differ from the previous draw. The masks set
 * for materials also affect clearing, so `Paint` resets them at its start and end.
 */
#include "platform/gl/gl_scene_painter.h"

#include "engine/render/material.h"

namespace Platform {
namespace {

using namespace Engine;

void SetEnabled(GLenum capability, bool isEnabled) {
    if (isEnabled)
        glEnable(capability);
    else
        glDisable(capability);
}

// Samplers are handled by the caller. Matrices fall through to the default and are set by
// `SetCamera` and `Paint`.
void SetNumbers(const GlProgram::Uniform& uniform, const Vec4& value) {
    switch (uniform.type) {
    case GL_FLOAT:
        return glUniform1f(uniform.location, value.x);
    case GL_FLOAT_VEC2:
        return glUniform2fv(uniform.location, 1, &value.x);
    case GL_FLOAT_VEC3:
        return glUniform3fv(uniform.location, 1, &value.x);
    case GL_FLOAT_VEC4:
        return glUniform4fv(uniform.location, 1, &value.x);
    default:
        return;
    }
}

void SetCamera(const GlProgram& program, const CameraPass& pass, float time) {
    // GL fills a texture from the bottom, and the engine's textures start at the top.
    Mat4 flip(1.0f);
    // For a texture, a point at height 0.5 in clip space moves to -0.5. This also reverses the
    // winding of triangles, which `Paint` makes up for.
    flip[1][1] = pass.target ? -1.0f : 1.0f;
    const Mat4 viewProjection = flip * pass.viewProjection;
    glUniformMatrix4fv(program.Location("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glUniform3fv(program.Location("uCameraRight"), 1, &pass.right.x);
    glUniform3fv(program.Location("uCameraUp"), 1, &pass.up.x);
    glUniform3fv(program.Location("uCameraForward"), 1, &pass.forward.x);
    glUniform1f(program.Location("uTime"), time);
}

} // namespace

void GlScenePainter::Prepare(const DrawList& list) {
    Fill(GL_ARRAY_BUFFER, _instances, list.instances, GL_STREAM_DRAW);
}

void GlScenePainter::Paint(const DrawList& list, const CameraPass& pass) {
    const Color& clear = pass.clearColor;
    // `glClear` obeys the write masks, and the last material may have switched depth or stencil
    // writing off.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    // Premultiplied like the shaders' output: a red of 1 at alpha 0.5 clears to 0.5.
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    const GlProgram* program = nullptr;
    const Material* material = nullptr;
    for (const MeshDraw& draw : std::span(list.draws).subspan(pass.firstDraw, pass.drawCount)) {
        const GlProgram& wanted = _resources.Program(*draw.material->shader, draw.boneCount > 0);
        // Both pointers start as null, so the first draw always sets everything up.
        if (&wanted != program || draw.material != material) {
            program = &wanted;
            material = draw.material;
            UseMaterial(*program, *material, list.globals);
            // Has to follow `UseMaterial`, which makes the program current and also writes the
            // plain number uniforms, `uTime` among them.
            SetCamera(*program, pass, list.time);
        }
        // Bones belong to the draw, not the material, so they are sent even when the state above
        // is kept.
        if (draw.boneCount > 0)
            glUniformMatrix4fv(program->Location("uBones"), static_cast<GLsizei>(draw.boneCount), GL_FALSE,
                               &list.bones[draw.firstBone][0][0]);

        const bool isUpsideDown = pass.target != nullptr;
        // Front faces are clockwise for an unmirrored draw in the window. Mirroring and the flip
        // for a texture each reverse that, and together they cancel out: true and true gives
        // clockwise again.
        glFrontFace(draw.mirrored == isUpsideDown ? GL_CW : GL_CCW);
        _resources.BindMesh(*draw.mesh);
        // Comes after `BindMesh`, because the instance inputs are recorded in the mesh's vertex
        // array.
        BindInstances(draw.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(draw.mesh->Indices().size()), GL_UNSIGNED_INT,
                                nullptr, static_cast<GLsizei>(draw.instanceCount));
    }
    // Otherwise a later index buffer binding would change the last mesh's array.
    glBindVertexArray(0);
    // Turns colour writing back on after a `Write` material, for whatever clears or draws next.
    UseStencil(StencilUse::Off);
}

void GlScenePainter::UseMaterial(const GlProgram& program, const Material& material, const PropertyBlock* globals) {
    program.Use();
    SetEnabled(GL_BLEND, material.transparent);
    SetEnabled(GL_CULL_FACE, !material.twoSided);
    glDepthMask(!material.transparent || material.hidesInside);
    // After the depth mask above, because `Write` switches depth writing off whatever the material
    // says.
    UseStencil(material.stencil);

    const PropertyBlock& own = material.properties;
    // Without globals the material stands in for them, so the fallbacks below need no null check.
    const PropertyBlock& shared = globals ? *globals : own;
    int nextUnit = 0;
    for (const GlProgram::Uniform& uniform : program.Uniforms()) {
        if (uniform.type == GL_SAMPLER_2D) {
            const Texture* texture = own.FindTexture(uniform.id);
            // The material's own texture wins over the shared one; if neither has it,
            // `BindTexture` puts white there.
            _resources.BindTexture(nextUnit, texture ? texture : shared.FindTexture(uniform.id));
            glUniform1i(uniform.location, nextUnit++);
        } else {
            const Vec4* value = own.FindVector(uniform.id);
            SetNumbers(uniform, value ? *value : shared.GetVector(uniform.id));
        }
    }
}

void GlScenePainter::UseStencil(StencilUse use) {
    constexpr GLint kMark = 1;
    SetEnabled(GL_STENCIL_TEST, use != StencilUse::Off);
    const GLboolean showsColor = use == StencilUse::Write ? GL_FALSE : GL_TRUE;
    glColorMask(showsColor, showsColor, showsColor, showsColor);
    switch (use) {
    case StencilUse::Off:
        return;
    case StencilUse::Write:
        glDepthMask(GL_FALSE);
        glStencilMask(0xFF);
        glStencilFunc(GL_ALWAYS, kMark, 0xFF);
        // The mark is set only where the depth test passes too, so hidden parts leave none.
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        return;
    case StencilUse::Inside:
        // Drawing inside the mark must not alter it, so that several draws can use the same one.
        glStencilMask(0);
        glStencilFunc(GL_EQUAL, kMark, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        return;
    }
}

void GlScenePainter::BindInstances(std::uint32_t firstInstance) {
    // OpenGL ES 3.0 cannot start at a given instance, so the inputs are pointed at it instead.
    constexpr GLuint kVectorCount = sizeof(DrawInstance) / sizeof(Vec4);
    glBindBuffer(GL_ARRAY_BUFFER, _instances.Name());
    for (GLuint vector = 0; vector < kVectorCount; ++vector) {
        // If an instance held four vectors of 16 bytes, vector 1 of instance 3 would start at 3 *
        // 64 + 16 = 208.
        const std::size_t offset = firstInstance * sizeof(DrawInstance) + vector * sizeof(Vec4);
        SetAttribute(kFirstInstanceAttribute + vector, 4, GL_FLOAT, false, sizeof(DrawInstance), offset);
        // A divisor of 1 moves the input on once per instance instead of once per vertex.
        glVertexAttribDivisor(kFirstInstanceAttribute + vector, 1);
    }
}

} // namespace Platform
