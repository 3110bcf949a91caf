#include "engine/render/renderer.h"

#include "engine/render/asset_codecs.h"
#include "engine/render/mesh.h"
#include "engine/render/rendering.h"
#include "engine/scene/registry.h"

namespace Engine {

REGISTER_COMPONENT(MeshRenderer);
REGISTER_COMPONENT(SkinnedMeshRenderer);

void Renderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    _boundsTransformVersion = 0;
}

void Renderer::MeasureWorldBounds() const {
    _boundsTransformVersion = Object().TransformVersion();
    _boundsMeshVersion = _mesh ? _mesh->Version() : 0;
    const Mat4& world = Object().WorldMatrix();
    _worldBounds = LocalBounds().Transformed(world);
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

void SkinnedMeshRenderer::AppendBones(std::vector<Mat4>& matrices) const {
    const std::vector<Mat4>& bindPoses = GetMesh()->BindPoses();
    for (std::size_t bone = 0; bone < bindPoses.size(); ++bone) {
        const SceneObject* object = bone < _bones.size() ? _bones[bone].Get() : nullptr;
        matrices.push_back(object ? object->WorldMatrix() * bindPoses[bone] : Object().WorldMatrix());
    }
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    // Limbs leave the box of the bind pose. A cube of its longest side holds any ordinary pose.
    const Bounds rest = Renderer::LocalBounds();
    const Vec3 size = rest.Size();
    return Bounds::FromCenterSize(rest.Center(), Vec3(std::max({size.x, size.y, size.z})));
}

std::optional<Bounds> RendererBounds(const SceneObject& object, Search search) {
    std::optional<Bounds> bounds;
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>(search)) {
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
