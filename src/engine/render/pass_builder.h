// Lists what one camera sees. Renderers outside its view are left out, those that share a mesh and a material become
// one draw call, and all particles another, in which each particle is an instance of one square. Calls are ordered by
// render queue alone: nothing is sorted by depth.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace Engine {

class Camera;
class ParticleSystem;
class Renderer;

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// May be true of a box just outside a corner, but is never false of one that can be seen.
    bool MaySee(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes;
};

class PassBuilder {
public:
    PassBuilder();

    /// Appends a pass and its draws to the list.
    void Build(const Camera& camera, std::span<Renderer* const> renderers,
               std::span<ParticleSystem* const> particleSystems, DrawList& list);

private:
    struct Visible {
        const Renderer* renderer;
        std::size_t draw;
    };

    /// `guess` is the draw, counted from the pass's first, that the renderer joined in the last frame.
    std::size_t DrawFor(const Renderer& renderer, std::size_t firstDraw, std::size_t guess, DrawList& list) const;
    void WriteInstances(std::span<MeshDraw> draws, DrawList& list) const;
    static void AddParticles(const ParticleSystem& system, const Frustum& frustum, DrawList& list);
    void AddParticleDraw(std::size_t firstParticle, DrawList& list);

    /// What the last frame found of a renderer, by its place in the list. A pass finds nearly the same renderers in
    /// view, and the same draws in the same order, in every frame.
    struct Last {
        /// The bounds that the view was tested against, and whether it may see them.
        Bounds bounds;
        bool isTested = false;
        bool maySee = false;
        /// The draw that it joined, counted from the pass's first.
        std::size_t draw = 0;
    };

    std::vector<Visible> _visible;
    std::vector<Last> _last;
    Mat4 _lastViewProjection{0};
    Mesh _particleSquare{"Particle"};
};

} // namespace Engine
