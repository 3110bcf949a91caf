#include "dev/player/investigator.h"

#include "engine/render/camera.h"
#include "game/features/trial/minigames/case_games.h"
#include "game/features/trial/trial_manager.h"

namespace Dev {
namespace {

using namespace Gaolwick;

template <class T>
Engine::Ref<T> InGame() {
    const Engine::Ref<TrialMiniGameController> running = TrialManager::Instance()->CurrMiniGame();
    return running ? running->Object().GetComponentInChildren<T>() : nullptr;
}

bool ShoveBag(GameDriver& game) {
    const auto heap = InGame<CaseGameItem_RiceBag>();
    if (!heap)
        return false;
    for (const auto& bag : heap->Bags())
        if (bag->TapCount() == 0 && bag->Interactable()) {
            game.TapWorld(bag->Object().Position() + Engine::Vec3{0, 0.5f, 0});
            return true;
        }
    // Every bag has been shoved: the heap is on its way.
    game.WaitUntil([&] { return !heap || !heap->Object().IsActiveInHierarchy(); }, "the bags to be carried off", 5);
    return true;
}

} // namespace

bool TouchCaseGame(GameDriver& game) {
    return ShoveBag(game);
}

} // namespace Dev
