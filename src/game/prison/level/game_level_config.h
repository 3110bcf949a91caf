// Where every room and item stands and what it looks like. The content build derives it from the floor plans.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "game/framework/config_asset.h"

namespace Gaolwick {

struct RoomArtInfo {
    Engine::Vec3 Position{0};
    Engine::Quat Rotation = Engine::kNoRotation;
    Engine::Vec3 LocalScale{1};
    /// Template addresses for the plot, the sign that it can be built, the building site and the finished room.
    std::string NotUnlockModelPrefab;
    std::string CanUnlockEffectPrefab;
    std::string ConstructionEffectPrefab;
    std::string UnlockModelPrefab;
    Engine::Vec3 SpawnPoint{0}; ///< Where actors appear or walk to, in the world.
    Engine::Bounds BoundBox;    ///< In the world.
    FIELDS(Position, Rotation, LocalScale, NotUnlockModelPrefab, CanUnlockEffectPrefab, ConstructionEffectPrefab,
           UnlockModelPrefab, SpawnPoint, BoundBox)
};

struct ItemArtInfo {
    Engine::Vec3 Position{0}; ///< In the world.
    Engine::Quat Rotation = Engine::kNoRotation;
    Engine::Vec3 LocalScale{1};
    std::string ModelPrefab;
    Engine::Bounds BoundBox; ///< What the camera shows of it, in the world.
    FIELDS(Position, Rotation, LocalScale, ModelPrefab, BoundBox)
};

struct GameLevelConfig : ScriptableObjectSingleton<GameLevelConfig> {
    int firstGameLevelId = 1;
    Engine::OrderedMap<int, ItemArtInfo> AllItemArtInfo;                    ///< By item instance id.
    Engine::OrderedMap<int, std::vector<Engine::Vec3>> AllJailerSpawnPoint; ///< By prison id.
    Engine::OrderedMap<int, RoomArtInfo> AllRoomArtInfo;                    ///< By room instance id.
    FIELDS(firstGameLevelId, AllItemArtInfo, AllJailerSpawnPoint, AllRoomArtInfo)
};

} // namespace Gaolwick
