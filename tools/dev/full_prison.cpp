/*
 * Brings the running prison into extreme states and frames it for a picture. Filling and crowding
 * share one pattern: a temporary arrival point is made, prisoners are spawned at it one by one,
 * and each is settled before the next comes. Crowding, removing and looking work on the managers
 * of the current level, so a prison must have been entered before them.
 */
#include "dev/full_prison.h"

#include "dev/game_driver.h"
#include "engine/core/error.h"
#include "game/framework/save/transaction_name.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/presentation/camera/ortho_camera.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/prisoner/prisoner_state_machine.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/staff/jailer_manager.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/root/cheats.h"

namespace Dev {
namespace {

using namespace Gaolwick;

constexpr float kCameraYaw = 45;
constexpr int kAmpleCash = 100'000'000;
constexpr float kEndlessTerm = 1e7f;

/// Where newcomers appear: the first of the prison's arrival points.
Engine::Ref<Engine::SceneObject> MakeGate() {
    // Stands in the level that is current now, so the prison must be entered first; the caller
    // destroys the object after the last spawn.
    const Engine::Ref<Engine::SceneObject> gate = Engine::SceneObject::Create("Arrival");
    gate->SetPosition(
        GameLevelConfig::Instance().AllJailerSpawnPoint.At(GameLevelManager::Instance()->CurrentGameLevelId).front());
    return gate;
}

/// The newest prisoner skips his intake and stays for good.
void SettleNewest(int countBefore) {
    // The count from before the spawn tells whether anyone came. Without this check the newest
    // would be somebody already settled, and the loop in FillPrison, which waits for the vacant
    // beds to run out, could go round for ever.
    PrisonerManager& prisoners = *PrisonerManager::Current();
    if (prisoners.PrisonerCount() == countBefore)
        throw Engine::Error("A vacant bed cannot be filled");
    PrisonerController& prisoner = *prisoners.AllPrisoner().back();
    prisoner.Record->EducationTime = kEndlessTerm;
    prisoner.PrisonerSM->RequestStateChange(PrisonerState::Schedule, Engine::kForced);
}

} // namespace

void FillPrison(GameDriver& game, int levelId) {
    game.EnterPrison(levelId);
    const ScopedTransaction oneSave(ETransactionName::GM_AllRoomUnlock);
    Cheats::BuildEverything();
    Cheats::AddCash(kAmpleCash);
    Cheats::HireEveryone();

    const Engine::Ref<Engine::SceneObject> gate = MakeGate();
    PrisonerManager& prisoners = *PrisonerManager::Current();
    while (prisoners.VacantBedCount() > 0) {
        const int countBefore = prisoners.PrisonerCount();
        prisoners.TrySpawn(*gate);
        SettleNewest(countBefore);
    }
    gate->Destroy();
}

void AddCrowd(int prisoners, int staff) {
    const ScopedTransaction oneSave(ETransactionName::AutoSpawnPrisoner);
    const Engine::Ref<Engine::SceneObject> gate = MakeGate();
    PrisonerManager& manager = *PrisonerManager::Current();
    for (int i = 0; i < prisoners; ++i) {
        const int countBefore = manager.PrisonerCount();
        manager.SpawnLodger_Debug(*gate);
        SettleNewest(countBefore);
    }
    for (int i = 0; i < staff; ++i)
        JailerManager::Current()->Spawn();
    gate->Destroy();
}

// Takes from the back of both lists, so the same numbers undo an AddCrowd if nobody has come or
// gone since. There must be at least that many of each.
void RemoveCrowd(int prisoners, int staff) {
    const ScopedTransaction oneSave(ETransactionName::AutoSpawnPrisoner);
    PrisonerManager& manager = *PrisonerManager::Current();
    for (int i = 0; i < prisoners; ++i)
        manager.DestroyPrisoner(*manager.AllPrisoner().back());
    JailerManager& jailers = *JailerManager::Current();
    for (int i = 0; i < staff; ++i)
        jailers.DestroyJailer(*jailers.AllJailer().back());
}

void LookAtWholePrison(GameDriver& game) {
    // The rooms are boxed as the camera sees them, which is turned against the walls.
    const Engine::Quat turn = Engine::AngleAxis(kCameraYaw, Engine::kUp);
    // Inverted extremes, so that the first room sets both bounds; with no rooms they cancel out to
    // the origin.
    Engine::Vec3 low(std::numeric_limits<float>::max());
    Engine::Vec3 high = -low;
    for (const auto& room : RoomInstanceManager::Current()->RoomInstanceList()) {
        const Engine::Vec3 seen = glm::conjugate(turn) * room->ArtInfo().BoundBox.Center();
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    MainCameraController& camera = *CameraManager::Instance()->CurrLevelCameraController();
    // The factor takes the midpoint and drops the height: bounds of -10 and 30 along x give 10.
    // The result is turned back into the world's axes before the camera gets it.
    camera.DirectSet(turn * ((low + high) * Engine::Vec3(0.5f, 0, 0.5f)), camera.GetOrthoCamera()->sizeMinMax.y);
    game.Frame();
}

} // namespace Dev
