/*
 * Measures a renderer's box in the world on demand, and enters the renderer in the list that
 * frames are built from while it is enabled. A measurement is kept with the transform and mesh
 * versions it was made from, and `WorldBounds` repeats it once either differs. It starts from the
 * virtual `LocalBounds`, which a skinned mesh widens, and finds the mirroring too, which is
 * therefore current only after the bounds were asked for.
 */
#include "engine/render/renderer.h"

#include "engine/render/asset_codecs.h"
#include "engine/render/mesh.h"
#include "engine/render/rendering.h"
#include "engine/scene/registry.h"

#include <array>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {

REGISTER_COMPONENT(MeshRenderer);
REGISTER_COMPONENT(SkinnedMeshRenderer);

void Renderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    // The new mesh may carry the same version number as the old one, so the mesh version alone
    // would not show the change.
    _boundsTransformVersion = 0;
}

namespace {

/// Bounds::Transformed, the same products and sums in the same order, the three axes at once.
Bounds Transformed(const Bounds& box, const Mat4& matrix) {
#if defined(__SSE2__)
    // As glm::abs: a value less than 0, or not a number, is negated.
    const auto abs = [](__m128 value) {
        const __m128 keep = _mm_cmpge_ps(value, _mm_setzero_ps());
        return _mm_or_ps(_mm_and_ps(keep, value), _mm_andnot_ps(keep, _mm_xor_ps(value, _mm_set1_ps(-0.0f))));
    };
    // The lane comes as a type because the shuffle needs its number at compile time.
    const auto each = [](__m128 value, auto lane) {
        constexpr int kLane = decltype(lane)::value;
        return _mm_shuffle_ps(value, value, _MM_SHUFFLE(kLane, kLane, kLane, kLane));
    };
    const __m128 least = _mm_setr_ps(box.min.x, box.min.y, box.min.z, 0);
    const __m128 greatest = _mm_setr_ps(box.max.x, box.max.y, box.max.z, 0);
    const __m128 size = _mm_sub_ps(greatest, least);
    const __m128 center = _mm_mul_ps(_mm_add_ps(least, greatest), _mm_set1_ps(0.5f));
    const __m128 first = _mm_loadu_ps(&matrix[0].x), second = _mm_loadu_ps(&matrix[1].x);
    const __m128 third = _mm_loadu_ps(&matrix[2].x), fourth = _mm_loadu_ps(&matrix[3].x);
    using X = std::integral_constant<int, 0>;
    using Y = std::integral_constant<int, 1>;
    using Z = std::integral_constant<int, 2>;
    // Absolute values keep a turned box from shrinking: a size of (2, 4, 6) turned a quarter about
    // z gives (4, 2, 6).
    const __m128 extent =
        _mm_add_ps(_mm_add_ps(_mm_mul_ps(abs(first), each(size, X())), _mm_mul_ps(abs(second), each(size, Y()))),
                   _mm_mul_ps(abs(third), each(size, Z())));
    const __m128 middle =
        _mm_add_ps(_mm_add_ps(_mm_mul_ps(first, each(center, X())), _mm_mul_ps(second, each(center, Y()))),
                   _mm_add_ps(_mm_mul_ps(third, each(center, Z())), _mm_mul_ps(fourth, _mm_set1_ps(1.0f))));
    const __m128 half = _mm_mul_ps(extent, _mm_set1_ps(0.5f));
    alignas(16) std::array<float, 4> low, high;
    _mm_store_ps(low.data(), _mm_sub_ps(middle, half));
    _mm_store_ps(high.data(), _mm_add_ps(middle, half));
    return {Vec3(low[0], low[1], low[2]), Vec3(high[0], high[1], high[2])};
#else
    return box.Transformed(matrix);
#endif
}

} // namespace

void Renderer::MeasureWorldBounds() const {
    _boundsTransformVersion = Object().TransformVersion();
    // `WorldBounds` also counts a missing mesh as version 0, so a renderer without one is not
    // measured again on every call.
    _boundsMeshVersion = _mesh ? _mesh->Version() : 0;
    const Mat4& world = Object().WorldMatrix();
    _worldBounds = Transformed(LocalBounds(), world);
    // The sign of the triple product tells the handedness of the axes. A scale of (-1, 1, 1) gives
    // -1, which is mirrored; (-1, -1, 1) gives 1, as two flips make a turn. A flattened object
    // gives 0 and counts as not mirrored.
    _isMirrored = glm::dot(glm::cross(Vec3(world[0]), Vec3(world[1])), Vec3(world[2])) < 0;
    // Counted across renderers, so that a renderer made where another was cannot be taken for it.
    static std::uint64_t measurements = 0;
    _boundsMeasurement = ++measurements;
}

void Renderer::OnEnable() {
    Rendering::Get().Add(*this);
}

void Renderer::OnDisable() {
    Rendering::Get().Remove(*this);
}

Bounds Renderer::LocalBounds() const {
    return _mesh ? _mesh->LocalBounds() : Bounds{};
}

// Needs a mesh. It adds exactly one matrix per bind pose, however many bones are set, so the
// mesh's bone indices keep their meaning.
void SkinnedMeshRenderer::AppendBones(std::vector<Mat4>& matrices) const {
    const std::vector<Mat4>& bindPoses = GetMesh()->BindPoses();
    for (std::size_t bone = 0; bone < bindPoses.size(); ++bone) {
        const SceneObject* object = bone < _bones.size() ? _bones[bone].Get() : nullptr;
        // Without its object, a bone's vertices follow the renderer as a rigid mesh would.
        matrices.push_back(object ? object->WorldMatrix() * bindPoses[bone] : Object().WorldMatrix());
    }
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    // Limbs leave the box of the bind pose. A cube of its longest side holds any ordinary pose.
    const Bounds rest = Renderer::LocalBounds();
    const Vec3 size = rest.Size();
    // A rest size of (1, 2, 0.5) becomes a cube of side 2 about the same center.
    return Bounds::FromCenterSize(rest.Center(), Vec3(std::max({size.x, size.y, size.z})));
}

std::optional<Bounds> RendererBounds(const SceneObject& object, Search search) {
    std::optional<Bounds> bounds;
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>(search)) {
        // Its box would be just the object's position, which would stretch the result. If no
        // renderer has a mesh, the result is none.
        if (!renderer->GetMesh())
            continue;
        if (bounds)
            bounds->Encapsulate(renderer->WorldBounds());
        else
            bounds = renderer->WorldBounds();
    }
    return bounds;
}

} // namespace Engine
