// The components that show a mesh in a material. A renderer is drawn while it is enabled and its object is active;
// its mesh and bounds can be read at any time.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/property_block.h"
#include "engine/scene/component.h"

namespace Engine {

class Material;
class Mesh;

class Renderer : public Component {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh);
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    /// This object's values for the material's `objectProperties`. The material's own fill in for the rest.
    PropertyBlock& Properties() { return _properties; }
    const PropertyBlock& Properties() const { return _properties; }

    /// The upright box around the mesh, in the world. Without a mesh it is the object's position.
    const Bounds& WorldBounds() const {
        // Most renderers neither move nor change their mesh from one frame to the next.
        if (Object().TransformVersion() != _boundsTransformVersion ||
            (_mesh ? _mesh->Version() : 0) != _boundsMeshVersion)
            MeasureWorldBounds();
        return _worldBounds;
    }
    /// Whether the world matrix turns the mesh inside out, as a mirror does.
    bool IsMirrored() const {
        WorldBounds();
        return _isMirrored;
    }

    /// Appends, for each bone, the matrix from the mesh's bind pose to the world. A rigid mesh has none.
    virtual void AppendBones(std::vector<Mat4>&) const {}

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual Bounds LocalBounds() const;

private:
    void MeasureWorldBounds() const;

private:
    friend class Rendering;
    /// Which reads the mirroring straight after the bounds, and asks for the renderers ahead of reading them.
    friend class PassBuilder;

    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;
    /// Where it stands in the list of drawn renderers.
    std::size_t _slot = 0;

    mutable Bounds _worldBounds;
    mutable std::uint32_t _boundsTransformVersion = 0;
    mutable std::uint32_t _boundsMeshVersion = 0;
    mutable bool _isMirrored = false;
    /// Which measurement of the bounds they are, among all renderers' of the run; 0 before the first.
    mutable std::uint64_t _boundsMeasurement = 0;
    /// After what the pass reads of every renderer in every frame, as only some have values of their own.
    PropertyBlock _properties;

    FIELDS(_mesh, _material)
};

/// Shows a rigid mesh.
class MeshRenderer final : public Renderer {};

/// Shows a mesh whose vertices follow other objects, its bones.
class SkinnedMeshRenderer final : public Renderer {
public:
    void AppendBones(std::vector<Mat4>& matrices) const override;

private:
    Bounds LocalBounds() const override;

    std::vector<Ref<SceneObject>> _bones;

    DERIVED_FIELDS(Renderer, _bones)
};

/// The box around all the renderers of an object and its descendants, drawn or not. None when there is no renderer.
std::optional<Bounds> RendererBounds(const SceneObject& object, Search search = Search::ActiveOnly);

} // namespace Engine
