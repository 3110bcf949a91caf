#include "game/presentation/crowd/actor_shadows_manager.h"

#include "engine/render/renderer.h"
#include "engine/scene/registry.h"

#include <algorithm>
#include <span>

namespace Gaolwick {

using namespace Engine;

namespace {

constexpr float kHeightAboveFloor = 0.1f;
constexpr std::array kCorners{Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)};
constexpr std::array kCornerOrder{0u, 2u, 1u, 2u, 3u, 1u};

} // namespace

REGISTER_COMPONENT(ActorShadowsManager);

void ActorShadowsManager::Show(const Vec3& position) {
    if (!_shadowMesh) {
        Initialize();
        return;
    }
    const std::size_t first = _vertices.size();
    if (first >= kMaxShadows * kCorners.size())
        return;
    const std::vector<MeshVertex>& shown = _shadowMesh->Vertices();
    _hasMoved |= first >= shown.size() || shown[first].position != Corner(position, kCorners.front());
    for (const Vec2& uv : kCorners)
        _vertices.push_back({Corner(position, uv), kUp, {}, uv});
}

// At night the whole crowd stands still: the mesh is set again only when a shadow moved, came or went, so that it
// keeps its version. It takes this frame's vertices and gives back the last frame's to be filled next.
void ActorShadowsManager::OnLateUpdate() {
    if (!_shadowMesh)
        return;
    if (_hasMoved || _vertices.size() != _shadowMesh->Vertices().size()) {
        const std::size_t count = _vertices.size() / kCorners.size();
        _vertices =
            _shadowMesh->Replace(std::move(_vertices), std::span(_triangles).first(count * kCornerOrder.size()));
        _vertices.reserve(kMaxShadows * kCorners.size());
    }
    _vertices.clear();
    _hasMoved = false;
}

Vec3 ActorShadowsManager::Corner(const Vec3& position, const Vec2& uv) const {
    return position + Vec3((uv.x - 0.5f) * width, kHeightAboveFloor, (uv.y - 0.5f) * height);
}

void ActorShadowsManager::Initialize() {
    _vertices.reserve(kMaxShadows * kCorners.size());
    _triangles.resize(kMaxShadows * kCornerOrder.size());
    for (std::size_t shadow = 0; shadow < kMaxShadows; ++shadow)
        for (std::size_t corner = 0; corner < kCornerOrder.size(); ++corner)
            _triangles[shadow * kCornerOrder.size() + corner] =
                static_cast<std::uint32_t>(shadow * kCorners.size()) + kCornerOrder[corner];
    _shadowMesh = std::make_shared<Mesh>("ShadowMesh");
    Object().GetOrAddComponent<MeshRenderer>()->SetMesh(_shadowMesh);
}

} // namespace Gaolwick
