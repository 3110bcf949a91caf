// Gives a scene its navigation mesh: <NavSurface source="address"/>. The source is a JSON asset with the lists
// "floors", "obstacles" and "walls" of boxes in world space, each [minX, minZ, maxX, maxZ] with an optional yaw.
#pragma once

#include "engine/nav/nav_mesh.h"
#include "engine/scene/component.h"

namespace Engine {

class NavSurface : public Component {
public:
    /// The mesh of the surface that was enabled last, or null while there is none. Do not keep the pointer.
    static const NavMesh* CurrentMesh();

    /// Bakes the mesh, so a bad source fails the loading of the scene.
    void OnBuilt() override;
    void OnEnable() override;

private:
    std::string _source;
    float _agentRadius = NavGeometry().agentRadius;
    float _cellSize = NavGeometry().cellSize;
    std::shared_ptr<const NavMesh> _mesh;

    FIELDS(_source, _agentRadius, _cellSize)
};

} // namespace Engine
