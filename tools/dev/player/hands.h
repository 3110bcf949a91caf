// The touches that carry out what a player has decided. Each errand starts from whatever page is open, and throws when
// the game does not let it through or does not do what was asked.
#pragma once

#include "dev/game_driver.h"
#include "game/config/enums/prison_enums.h"

#include <functional>

namespace Gaolwick {
class ItemInstance;
class RoomInstance;
} // namespace Gaolwick

namespace Dev {

class Hands {
public:
    explicit Hands(GameDriver& game) : _game(game) {}

    /// Taps, and lets whatever that opens or closes come to rest.
    void Press(std::string_view control);
    /// Closes pages and declines offers until the main page is on top.
    void ReturnToMainPage();
    /// Presses a control of the main page or of the top bar.
    void PressOnMainPage(std::string_view control);

    // These leave their page open, for the next purchase.

    void Upgrade(Gaolwick::ItemInstance& item);
    void Build(Gaolwick::RoomInstance& plot);
    void Hire(Gaolwick::PrisonOfficialType kind) { ChangeStaff(kind, "btnHire", 1); }
    void Fire(Gaolwick::PrisonOfficialType kind) { ChangeStaff(kind, "btnFire", -1); }

    void CollectQuestRewards() { PressOnMainPage("questButton"); }
    /// Follows the quest that asks for a lesson, and uses the instrument at that place of the list.
    void TeachLesson(int instrumentIndex);
    void TakePromotion();
    void MoveToPrison(int levelId);

    // What these two are about may end while the hand is on its way, and then they return false.

    bool AnswerEvent(bool withFirstChoice);
    /// Lets one of the prisoners go whose term has ended.
    bool ReleasePrisoner();
    /// Hears the first case that can be heard for a free permission, choosing as one who follows the hearing, and
    /// hearing a lost case again, or giving it up, until it is settled. True when it was won.
    bool HearCase();
    /// What a guide leaves to the player between its steps: the search of its hearing, the verdict's pay, or a game of
    /// official business. Waits a little when there is nothing to do yet.
    void PlayWhereGuideLeaves();

    // The errands away from the rooms. Each returns false, or 0, when there is nothing to do.

    bool SignIn();
    bool CollectOnlineReward();
    bool TakeFreeGems();
    /// One card of the jailers' draw, for ingots.
    bool DrawJailer();
    /// Collects the missions that are back, and sends a team on each that waits. Says how many went out.
    int Dispatch();
    /// Plays the running game of official business to its end, and goes back to the prison.
    bool PlayGame();

    /// Told of each thing done that the diary keeps: "gameWhackMole", "signInDay2", "dispatch" and so on.
    std::function<void(const std::string&)> onNote;

private:
    void Note(const std::string& what) {
        if (onNote)
            onNote(what);
    }
    bool TryPress(std::string_view control);
    void PressAt(Engine::Vec2 point);
    void OpenRoom(const Gaolwick::RoomInstance& room);
    /// Opens the room's upgrade page if need be, and selects the entry of this item, or without one the entry that
    /// builds a cell.
    void SelectEntry(const Gaolwick::RoomInstance& room, const Gaolwick::ItemInstance* item);
    void ChangeStaff(Gaolwick::PrisonOfficialType kind, std::string_view button, int change);
    /// One step of a hearing: an option, or a button of the verdict. False while there is nothing to press.
    bool TakeHearingStep(bool& isWon);

    GameDriver& _game;
    /// The investigation under way, which has been noted; 0 outside one.
    int _investigation = 0;
};

} // namespace Dev
