// Draws the meshes of a frame's camera passes into the bound framebuffer.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "platform/gl/gl_resources.h"

namespace Platform {

class GlScenePainter {
public:
    explicit GlScenePainter(GlResources& resources) : _resources(resources) {}

    /// Once for each list, before its passes.
    void Prepare(const Engine::DrawList& list);
    void Paint(const Engine::DrawList& list, const Engine::CameraPass& pass);

private:
    void UseMaterial(const GlProgram& program, const Engine::Material& material, const Engine::PropertyBlock* globals);
    /// Leaves colours shown and the stencil alone when it is off.
    static void UseStencil(Engine::StencilUse use);
    void BindInstances(std::uint32_t firstInstance);

    GlResources& _resources;
    GlBuffer _instances;
};

} // namespace Platform
