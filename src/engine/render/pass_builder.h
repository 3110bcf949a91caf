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
    /// The six planes, four at a time, and the two after them always behind every box. For each plane, the box's
    /// innermost corner along an axis is its greatest where the plane's normal points up that axis, else its least.
    static constexpr std::size_t kLanes = 8;
    alignas(16) std::array<float, kLanes> _x{}, _y{}, _z{}, _w{};
    alignas(16) std::array<std::uint32_t, kLanes> _xUp{}, _yUp{}, _zUp{};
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

    /// The draw that the renderer joins, made when there is none. `last` is what the last frame found of it.
    std::size_t DrawFor(const Renderer& renderer, std::size_t firstDraw, std::uint32_t& last, DrawList& list);
    void WriteInstances(std::span<MeshDraw> draws, DrawList& list) const;
    static void AddParticles(const ParticleSystem& system, const Frustum& frustum, DrawList& list);
    void AddParticleDraw(std::size_t firstParticle, DrawList& list);

    /// What the last frame found of a renderer, by its place in the list. A pass finds nearly the same renderers in
    /// view, and the same draws in the same order, in every frame.
    struct Last {
        /// The measurement of the bounds that the view was tested against (`Renderer::_boundsMeasurement`), and
        /// whether it may see them.
        std::uint64_t boundsMeasurement = 0;
        bool maySee = false;
        /// The draw that it joined, counted from the pass's first.
        std::uint32_t draw = 0;
    };

    /// What a draw without bones is told apart by: no two in a pass share one.
    struct DrawKey {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        bool mirrored = false;

        bool operator==(const DrawKey&) const = default;
    };
    static constexpr std::uint32_t kNotYet = ~0u;

    std::vector<Visible> _visible;
    std::vector<Last> _last;
    /// The last frame's draws in the order in which they were made, those with bones as none, and for each the draw
    /// of this frame that has its key, once there is one. A draw that moved up or down because one before it came or
    /// went is still found at once.
    std::vector<DrawKey> _lastKeys;
    std::vector<std::uint32_t> _nowDraw;
    Mat4 _lastViewProjection{0};
    Mesh _particleSquare{"Particle"};
};

} // namespace Engine
