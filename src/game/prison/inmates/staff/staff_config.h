// The tuning values of the staff, in GameConfig.json. Times are seconds of frame time, and a name ending in Anim is a
// key of GameConfig::AllActorAnim.
#pragma once

#include "engine/core/fields.h"
#include "engine/scene/template.h"
#include "game/framework/assets/game_config_section.h"

namespace Gaolwick {

struct StaffConfig : GameConfigSection<StaffConfig> {
    Engine::Template JailerPrefab;
    Engine::Template CookPrefab;
    Engine::Template FactotumPrefab;
    Engine::Template DoctorPrefab;

    float RunFactor_Jailer = 1.5f;
    float JailerPatrolAddSafetyParam1 = 1;
    std::vector<float> LoadBoundaryList; ///< Four ascending bounds between the five workloads.
    float FoodCountInitParam = 2;        ///< Portions per cook when a prison is entered around a meal.
    int CookLoads = 20;
    std::string DelivererFoodWalkAnim;
    int FactotumLoads = 20;
    float SpawnGarbageInterval = 5;
    float GarbageDebuffFactor = 0.3f;
    float CleanGarbageTime = 3;
    std::vector<Engine::Template> GarbageModelPrefabs;
    std::string DeliveryClothesWalkAnim;

    FIELDS(JailerPrefab, CookPrefab, FactotumPrefab, DoctorPrefab, RunFactor_Jailer, JailerPatrolAddSafetyParam1,
           LoadBoundaryList, FoodCountInitParam, CookLoads, DelivererFoodWalkAnim, FactotumLoads, SpawnGarbageInterval,
           GarbageDebuffFactor, CleanGarbageTime, GarbageModelPrefabs, DeliveryClothesWalkAnim)
};

} // namespace Gaolwick
