// The soft shadows under characters. Each is asked for anew in every frame, and all are drawn as one mesh. The vertices
// are world positions, so the manager's object stays at the origin, where it carries the renderer and its material.
#pragma once

#include "engine/render/mesh.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

class ActorShadowsManager final : public Singleton<ActorShadowsManager> {
public:
    static constexpr std::size_t kMaxShadows = 675;

    /// A shadow's size along x and along z.
    float width = 1;
    float height = 1;

    /// Adds a shadow to this frame, unless it has its fill. The first call of a run only makes the mesh.
    void Show(const Engine::Vec3& position);

    void OnLateUpdate() override;

private:
    void Initialize();
    /// Moves the corners of the shadows that moved, when as many are shown as before.
    void MoveShadows();
    Engine::Bounds BoundsOf(std::span<const Engine::Vec3> positions) const;
    Engine::Vec3 Corner(const Engine::Vec3& position, const Engine::Vec2& uv) const;

    std::shared_ptr<Engine::Mesh> _shadowMesh;
    /// Where this frame's shadows stand, and where those of the mesh do.
    std::vector<Engine::Vec3> _positions;
    std::vector<Engine::Vec3> _shown;
    /// The size that the mesh's shadows were written in.
    float _shownWidth = 0;
    float _shownHeight = 0;
    /// The corners to be given to the mesh, and the triangles of as many shadows as there can be.
    std::vector<Engine::MeshVertex> _vertices;
    std::vector<std::uint32_t> _triangles;

    FIELDS(width, height)
};

} // namespace Gaolwick
