// The way into mesh merging. Square grids cover the level, and each mesh is merged in the first grid whose cells are
// large enough for it, in the cell that holds its middle. So what is out of sight can still be left undrawn.
#pragma once

#include "game/framework/singleton.h"

namespace Engine {
class MeshRenderer;
}

namespace Gaolwick {

class GridModelMergerManager;

/// One grid.
class GridModelMergerConfig {
public:
    float CellSize = 50;

    /// Makes the objects that mark the cells' centres.
    void Init(GridModelMergerManager& manager);
    int CellCount() const { return _cellCount; }
    /// Empty for a renderer outside the grid.
    Engine::Ref<Engine::SceneObject> FindCellCenter(const Engine::MeshRenderer& meshRenderer) const;

    /// These say whether the mesh belongs to this grid.
    bool AddMesh(Engine::MeshRenderer& meshRenderer) const;
    bool RemoveMesh(Engine::MeshRenderer& meshRenderer) const;

private:
    Engine::Ref<Engine::SceneObject> CellFor(const Engine::MeshRenderer& meshRenderer) const;

    Engine::Ref<GridModelMergerManager> _manager;
    int _cellCount = 0;
    /// Row by row. Rows run from the grid's +x edge, and columns from its -z edge.
    std::vector<Engine::Ref<Engine::SceneObject>> _cellCenterList;

    FIELDS(CellSize)
};

class GridModelMergerManager final : public Singleton<GridModelMergerManager> {
public:
    float TotalSize = 400;
    /// Along the grid's x, and upwards.
    Engine::Vec2 CenterOffset{0};
    float RotateAngle = -40;
    std::vector<GridModelMergerConfig> GridConfigs;
    /// A mesh that fits no cell is merged with the other such meshes, unless it has more vertices than this.
    int HugeModelVertexCount = 300;

    const Engine::Quat& Rot() const { return _rot; }
    const Engine::Vec3& Center() const { return _center; }

    /// Takes every mesh of the model, for every level of detail whatever `lod` is. It must not move afterwards.
    void AddModel(Engine::Ref<Engine::SceneObject> modle, int lod = 0);
    /// What is taken out stays invisible, so hide or replace it.
    void RemoveModel(Engine::Ref<Engine::SceneObject> modle, int lod = 0);

    void OnCreate() override;

private:
    bool IsSmall(const Engine::MeshRenderer& mesh) const;

    Engine::Quat _rot = Engine::kNoRotation;
    Engine::Vec3 _center{0};

    FIELDS(TotalSize, CenterOffset, RotateAngle, GridConfigs, HugeModelVertexCount)
};

/// Merges the scenery that it stands on.
class AutoAddToMerger final : public Engine::Component {
public:
    void OnCreate() override { GridModelMergerManager::Instance()->AddModel(Object()); }
};

} // namespace Gaolwick
