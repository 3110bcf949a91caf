/*
 * Sorts meshes into the cells of square grids and hands each to ModelMergerManager with its cell's
 * object as the merge centre. A mesh that no grid has a cell for goes to a group around the
 * manager's own object, or stays unmerged if it is too large. Nothing records where a mesh went:
 * removal works the cell out again from the mesh's bounds, which must therefore be the same as
 * when it was added.
 */
#include "game/presentation/performance/grid_model_merger_manager.h"

#include "engine/core/format.h"
#include "engine/render/mesh.h"
#include "engine/scene/registry.h"
#include "game/presentation/performance/model_merger_manager.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(GridModelMergerManager);
REGISTER_COMPONENT(AutoAddToMerger);

void GridModelMergerConfig::Init(GridModelMergerManager& manager) {
    if (CellSize <= 0)
        throw Error("A merge grid needs a positive CellSize");
    _manager = manager;
    // Only whole cells are made. A TotalSize of 400 gives 8 by 8 cells of 50, but only 2 by 2 of
    // 150, which leaves a strip of 100 without cells along the -x and +z edges.
    _cellCount = TruncateToInt(manager.TotalSize / CellSize);
    const float half = manager.TotalSize / 2;
    for (int row = 0; row < _cellCount; ++row) {
        for (int column = 0; column < _cellCount; ++column) {
            const Ref<SceneObject> cell =
                SceneObject::Create(Format("SceneModelMerger_{0}_{1}_{2}", CellSize, row, column), manager.Object());
            const Vec3 inGrid(half - (row + 0.5f) * CellSize, 0, (column + 0.5f) * CellSize - half);
            cell->SetPosition(manager.Center() + manager.Rot() * inGrid);
            _cellCenterList.push_back(cell);
        }
    }
}

// Turns the offset back into the grid's own axes and counts cells from the edges. With a TotalSize
// of 400 and cells of 50, a mesh at x 60, z -30 has the offset -60, 30: row 140 / 50 is 2, column
// 170 / 50 is 3, and the index is 2 * 8 + 3 = 19.
Ref<SceneObject> GridModelMergerConfig::FindCellCenter(const MeshRenderer& meshRenderer) const {
    const float half = _manager->TotalSize / 2;
    const Vec3 toCenter = glm::conjugate(_manager->Rot()) * (_manager->Center() - meshRenderer.WorldBounds().Center());
    const int row = FloorToInt((toCenter.x + half) / CellSize);
    // What lies beyond the -z edge shares the cell of its mirror image.
    const int column = FloorToInt(std::abs(toCenter.z - half) / CellSize);
    if (row < 0 || row >= _cellCount || column >= _cellCount)
        return {};
    return _cellCenterList[row * _cellCount + column];
}

// True means that a cell was found, even if the merger then refuses the mesh. Such a mesh is not
// offered to the later grids or to the group of leftovers.
bool GridModelMergerConfig::AddMesh(MeshRenderer& meshRenderer) const {
    const Ref<SceneObject> cell = CellFor(meshRenderer);
    if (cell)
        ModelMergerManager::Instance()->AddModel(cell, meshRenderer);
    return static_cast<bool>(cell);
}

bool GridModelMergerConfig::RemoveMesh(MeshRenderer& meshRenderer) const {
    const Ref<SceneObject> cell = CellFor(meshRenderer);
    if (cell)
        ModelMergerManager::Instance()->RemoveModel(cell, meshRenderer);
    return static_cast<bool>(cell);
}

Ref<SceneObject> GridModelMergerConfig::CellFor(const MeshRenderer& meshRenderer) const {
    // Height does not count. The extent is that of the world bounds, not one measured along the
    // turned grid's axes.
    const Vec3 size = meshRenderer.WorldBounds().Size();
    return size.x <= CellSize && size.z <= CellSize ? FindCellCenter(meshRenderer) : nullptr;
}

void GridModelMergerManager::AddModel(Ref<SceneObject> modle, int) {
    for (const Ref<MeshRenderer>& mesh : modle->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
        const auto takesMesh = [&](const GridModelMergerConfig& grid) { return grid.AddMesh(*mesh); };
        // The search stops at the first grid that answers true, so GridConfigs should run from
        // small cells to large; a large grid in front would take the small meshes too.
        if (std::ranges::none_of(GridConfigs, takesMesh) && IsSmall(*mesh))
            ModelMergerManager::Instance()->AddModel(Object(), *mesh);
    }
}

void GridModelMergerManager::RemoveModel(Ref<SceneObject> modle, int) {
    for (const Ref<MeshRenderer>& mesh : modle->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
        bool isInGrid = false;
        // Every grid is asked, without stopping at the first. This does no harm, as a group that
        // does not hold the mesh ignores the call.
        for (const GridModelMergerConfig& grid : GridConfigs)
            isInGrid |= grid.RemoveMesh(*mesh);
        if (!isInGrid && IsSmall(*mesh))
            ModelMergerManager::Instance()->RemoveModel(Object(), *mesh);
    }
}

void GridModelMergerManager::OnCreate() {
    // Init places the cells by the rotation and the centre, so both must be set before it runs.
    _rot = AngleAxis(RotateAngle, kUp);
    _center = Object().Position() + _rot * Vec3(CenterOffset, 0);
    for (GridModelMergerConfig& grid : GridConfigs)
        grid.Init(*this);
}

bool GridModelMergerManager::IsSmall(const MeshRenderer& mesh) const {
    // A renderer without a mesh counts as not small and is left alone.
    return mesh.GetMesh() && mesh.GetMesh()->VertexCount() <= HugeModelVertexCount;
}

} // namespace Gaolwick
