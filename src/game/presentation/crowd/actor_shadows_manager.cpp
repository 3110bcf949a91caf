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
    if (_positions.size() < kMaxShadows)
        _positions.push_back(position);
}

// At night the whole crowd stands still: the mesh is changed only when a shadow moved, came or went, so that it
// keeps its version. While the same number of shadows are asked for in the same size, only the corners of those that
// moved are moved, in place; otherwise they are all written in one go, and not while each actor asks for its shadow,
// which would write them between the actors' own misses, and the mesh gives back the last frame's to be filled next.
void ActorShadowsManager::OnLateUpdate() {
    if (!_shadowMesh)
        return;
    if (_positions.size() == _shown.size() && (_shown.empty() || (width == _shownWidth && height == _shownHeight))) {
        MoveShadows();
    } else {
        _vertices.clear();
        for (const Vec3& position : _positions)
            for (const Vec2& uv : kCorners)
                _vertices.push_back({Corner(position, uv), kUp, {}, uv});
        _vertices = _shadowMesh->Replace(std::move(_vertices),
                                         std::span(_triangles).first(_positions.size() * kCornerOrder.size()),
                                         BoundsOf(_positions));
        _vertices.reserve(kMaxShadows * kCorners.size());
        std::swap(_shown, _positions);
        _shownWidth = width;
        _shownHeight = height;
    }
    _positions.clear();
}

void ActorShadowsManager::MoveShadows() {
    std::span<MeshVertex> corners;
    for (std::size_t shadow = 0; shadow < _positions.size(); ++shadow) {
        const Vec3& position = _positions[shadow];
        if (position == _shown[shadow])
            continue;
        if (corners.empty())
            corners = _shadowMesh->MoveVertices();
        for (std::size_t corner = 0; corner < kCorners.size(); ++corner)
            corners[shadow * kCorners.size() + corner].position = Corner(position, kCorners[corner]);
        _shown[shadow] = position;
    }
    if (!corners.empty())
        _shadowMesh->SetLocalBounds(BoundsOf(_shown));
}

// A rounded sum never falls as what is added grows, so the lowest corner lies at the lowest position: the bounds that
// measuring the corners would give, to the bit.
Bounds ActorShadowsManager::BoundsOf(std::span<const Vec3> positions) const {
    if (positions.empty())
        return {};
    Vec3 low = positions.front();
    Vec3 high = low;
    for (const Vec3& position : positions) {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    return {glm::min(Corner(low, kCorners[0]), Corner(low, kCorners[3])),
            glm::max(Corner(high, kCorners[0]), Corner(high, kCorners[3]))};
}

Vec3 ActorShadowsManager::Corner(const Vec3& position, const Vec2& uv) const {
    return position + Vec3((uv.x - 0.5f) * width, kHeightAboveFloor, (uv.y - 0.5f) * height);
}

void ActorShadowsManager::Initialize() {
    _positions.reserve(kMaxShadows);
    _shown.reserve(kMaxShadows);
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
