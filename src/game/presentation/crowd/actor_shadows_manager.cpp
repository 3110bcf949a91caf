#include "game/presentation/crowd/actor_shadows_manager.h"

#include "engine/render/renderer.h"
#include "engine/scene/registry.h"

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
    if (_vertices.size() >= kMaxShadows * kCorners.size())
        return;
    for (const std::uint32_t corner : kCornerOrder)
        _triangles.push_back(static_cast<std::uint32_t>(_vertices.size()) + corner);
    for (const Vec2& uv : kCorners)
        _vertices.push_back(
            {position + Vec3((uv.x - 0.5f) * width, kHeightAboveFloor, (uv.y - 0.5f) * height), kUp, {}, uv});
}

void ActorShadowsManager::OnLateUpdate() {
    if (!_shadowMesh)
        return;
    _shadowMesh->Set(_vertices, _triangles);
    _vertices.clear();
    _triangles.clear();
}

void ActorShadowsManager::Initialize() {
    _vertices.reserve(kMaxShadows * kCorners.size());
    _triangles.reserve(kMaxShadows * kCornerOrder.size());
    _shadowMesh = std::make_shared<Mesh>("ShadowMesh");
    Object().GetOrAddComponent<MeshRenderer>()->SetMesh(_shadowMesh);
}

} // namespace Gaolwick
