/*
 * Makes one step at a time in the investigation now running, telling which one it is by the
 * controller component found under its object. TouchCaseGame asks the four helpers in turn, and a
 * helper whose controller is absent answers false and so passes the turn on. Nothing is remembered
 * between calls: progress is read from the game's own tap, hit and trigger counts.
 */
#include "dev/player/investigator.h"

#include "engine/render/camera.h"
#include "game/features/trial/minigames/case_games.h"
#include "game/features/trial/minigames/mirrors.h"
#include "game/features/trial/trial_manager.h"

namespace Dev {
namespace {

using namespace Gaolwick;

// Null both when no investigation runs and when the running one has no such component, so callers
// need one test.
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

bool BeatRobe(GameDriver& game) {
    const auto robe = InGame<HitClothController>();
    if (!robe || robe->HitCount() >= HitClothController::kHits)
        return false;
    if (robe->IsCinematicPlaying() || game.IsOpen("TrialMiniGameCluePopup"))
        return false;
    const std::optional<Engine::Vec2> button = game.Locate("BtnHit");
    if (!button)
        return false;
    game.TapAt(*button);
    return true;
}

Engine::Vec2 OnScreen(Engine::Vec3 point) {
    return Engine::Vec2(Engine::Camera::Main()->WorldToScreenPoint(point));
}

// Wakes the mirror, then holds it over each clue that it has not shown yet, for as long as it needs to look.
bool HoldMirrorOver(GameDriver& game) {
    const auto mirror = InGame<AncientMirrorController>();
    const auto hunt = TrialManager::Instance()->CurrMiniGame().As<TrialMiniGameCollectClue>();
    if (!mirror || !hunt || game.IsOpen("TrialMiniGameCluePopup"))
        return false;
    // Waking takes a call of its own; a clue is tried on a later one, when the mirror reports
    // itself active.
    if (!mirror->IsMirrorActive()) {
        game.TapWorld(mirror->Object().Position());
        return true;
    }
    for (const auto& clue : hunt->Clues())
        if (clue->TriggerCount() == 0) {
            const Engine::Vec3 under = clue->GetComponent<Engine::BoxCollider>()->WorldBounds().Center();
            game.Drag(OnScreen(mirror->Object().Position()), OnScreen(under), 0.5);
            // The extra 0.2 seconds let the clue's count rise before the next call, which would
            // otherwise pick the same clue again.
            game.Wait(mirror->triggerClueTimeNeeded + 0.2);
            return true;
        }
    return false;
}

bool TurnMirror(GameDriver& game) {
    const auto mirror = InGame<RotateMirrorController>();
    if (!mirror || !mirror->IsInteractable())
        return false;
    // A finger on the glass, between the heart and the rim.
    const Engine::SceneObject& glass = mirror->Object();
    // The start lies along the glass's own right axis, so it keeps its place on the glass however
    // far that is already turned.
    game.Turn(OnScreen(glass.Position()), OnScreen(glass.Position() + glass.Right() * 0.7f),
              SoulSwapRotateCenter::kSwappedDegrees);
    return true;
}

} // namespace

std::string InvestigationKind() {
    if (InGame<CaseGameItem_RiceBag>())
        return "Bags";
    if (InGame<HitClothController>())
        return "Robe";
    if (InGame<AncientMirrorController>())
        return "Mirror";
    if (InGame<RotateMirrorController>())
        return "SoulMirror";
    // Also the answer when no investigation runs, since every lookup is then null.
    return "Search";
}

bool TouchCaseGame(GameDriver& game) {
    // The chain stops at the first helper that answers true, so a later one acts only when those
    // before it had nothing to do.
    return ShoveBag(game) || BeatRobe(game) || HoldMirrorOver(game) || TurnMirror(game);
}

} // namespace Dev
