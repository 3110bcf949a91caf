/*
 * Plays a running game of official business by looking at the screen and the level's state in
 * short steps. In each step `PlayOfficialGame` does one thing: it follows a guide, presses a
 * settlement button or hands over to the helper for the level that is running. The helpers keep
 * nothing between steps, so a move that is not possible yet is simply tried again in the next one.
 */
#include "dev/player/games.h"

#include "engine/core/error.h"
#include "engine/render/camera.h"
#include "game/features/official_business/official_business_game_level.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/official_business/play_cards/play_cards_level.h"
#include "game/features/official_business/spot_it/spot_it_level.h"
#include "game/features/official_business/whack_mole/mole.h"
#include "game/features/official_business/whack_mole/whack_mole_level.h"
#include "game/tutorial/tutorial_manager.h"

namespace Dev {
namespace {

using namespace Gaolwick;

constexpr double kStepSeconds = 0.1;
/// The longest game, its opening, its settlement and the guides that explain it.
constexpr double kPatienceSeconds = 600;

// Serves as the test for the kind of level as well: null when no level is up or when it lacks this
// component, so the caller can try one type after another.
template <class Level>
Engine::Ref<Level> Running() {
    const Engine::Ref<OfficialBusinessGameLevel> level = OfficialBusinessManager::Instance()->CurrentGameLevel();
    return level ? level->GetComponent<Level>() : nullptr;
}

/// Taps each mole that is up and can be hit, but none that costs time.
void WhackMoles(GameDriver& game, const Gaolwick::WhackMoleLevel& level) {
    if (!level.CanWhackMole())
        return;
    // Every mole that qualifies is tapped in the same step. A reward time of 0 still qualifies; a
    // negative one does not.
    for (const Gaolwick::HoleState& hole : level.Holes()) {
        const Engine::Ref<Gaolwick::Mole> mole = hole.CurrentMole;
        if (mole && (mole->State == MoleState::Up || mole->State == MoleState::Stay) && mole->Row().RewardTime >= 0)
            game.TapAt(Engine::Vec2(Engine::Camera::Main()->WorldToScreenPoint(hole.Pos)));
    }
}

void FindDifference(GameDriver& game, const Gaolwick::SpotItLevel& level) {
    if (level.GamePhase() == SpotIt::Phase::Playing && game.Locate("SpotItSourceButton"))
        game.Tap("SpotItSourceButton");
}

/// Nine is the best hand; the player draws while the next card is unlikely to take him past it.
void PlayHand(GameDriver& game, const Gaolwick::PlayCardsLevel& table) {
    constexpr int kDrawBelow = 9;
    if (!table.IsWaitingForPlayer())
        return;
    // The score alone decides: at 8 the player still draws, at 9 or more he stops.
    const char* button = table.PlayerScore < kDrawBelow ? "ContinueTakeCardBtn" : "StopTakeCardBtn";
    if (game.Locate(button))
        game.Tap(button);
}

} // namespace

std::optional<OfficialEventType> RunningGame() {
    const OfficialBusinessManager& host = *OfficialBusinessManager::Instance();
    // The level and its event are both needed: while a game is being entered, the manager can be
    // processing with no level up yet.
    if (!host.CurrentGameLevel() || !host.CurrentProcesssEvent())
        return std::nullopt;
    return host.CurrentProcesssEvent()->EventType();
}

bool PlayOfficialGame(GameDriver& game, const std::function<void(const std::string&)>& note) {
    const OfficialBusinessManager& host = *OfficialBusinessManager::Instance();
    bool isWon = false;
    // Both conditions must clear, so the loop also sees the settlement through if the level goes
    // first. A round with a guide adds one step to `waited` however long the guide takes.
    for (double waited = 0; host.CurrentGameLevel() || host.State != OfficialBusinesState::Activation;
         waited += kStepSeconds) {
        if (waited > kPatienceSeconds)
            throw Engine::Error("The player could not finish a game of official business on " + game.Ui().Dump());
        // The first game of each kind explains itself, and the player follows.
        if (TutorialManager::IsGuideRunning() && !TutorialManager::IsLeftToPlayer() && game.GuideTouch()) {
            // Noted before the guide is followed, as it may no longer be running afterwards.
            if (TutorialManager::IsGuideRunning(GuideId::WhackMole))
                note("guideWhackMole");
            game.FollowGuides(1);
            continue;
        }
        // The settlement comes before the levels, since a level may still exist beneath it. Only
        // the button that collects the reward marks a win.
        if (game.Locate("SettlementGetBtn")) {
            game.Tap("SettlementGetBtn");
            isWon = true;
        } else if (game.Locate("SettlementExitBtn")) {
            game.Tap("SettlementExitBtn");
        } else if (const auto moles = Running<Gaolwick::WhackMoleLevel>()) {
            WhackMoles(game, *moles);
        } else if (const auto inspection = Running<Gaolwick::SpotItLevel>()) {
            FindDifference(game, *inspection);
        } else if (const auto table = Running<Gaolwick::PlayCardsLevel>()) {
            PlayHand(game, *table);
        }
        game.Wait(kStepSeconds);
    }
    return isWon;
}

} // namespace Dev
