// The triggers: when each guide that no feature starts itself begins.
#include "engine/tasks/routine.h"
#include "game/features/quests/quest_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/cue_messages.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/release_from_prison_context.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_attributes.h"
#include "game/tutorial/tutorial_manager.h"

namespace Gaolwick {

using namespace Engine;

// Where the rooms of the game say their moments, the triggers are tried, in the order in which the rooms say them.
void TutorialManager::ListenForCues() {
    Messages::OnMainPageSetUp.AddListener(this, &TutorialManager::TryStartGuide_PrisonEvent);
    // Tried on two cues, this one and `OnRankRisen` below, so the trigger has to bear repeated
    // calls.
    Messages::OnOfficerPageOpening.AddListener(this, &TutorialManager::TryStartGuide_HoldJailer);
    Messages::OnQuestPanelOpening.AddListener(this, &TutorialManager::TryStartGuide_Task);
    Messages::OnRoomPageOpened.AddListener(this, &TutorialManager::TryStartGuide_WoodAndWater);
    Messages::OnRankRisePossible.AddListener(this, &TutorialManager::TryStartGuide_OfficerLevelUp);
    Messages::OnRankRisen.AddListener(this, &TutorialManager::TryStartGuide_HoldJailer);
    // The poll is not started here. It is handed back through `poll`, and whoever asked for it
    // starts it on an object of its own, so it ends with that object.
    Messages::OnSwitchMapPollWanted.AddListener(
        this, [this](std::optional<Routine>& poll) { poll = TryStartGuide_SwitchMap(); });
    Messages::OnReleasePending.AddListener(this, &TutorialManager::TryStartGuide_ReleasePrisoner);
    // The prison-event guide stages a fight of its own and waits for it; any other fight may open the penalty guide.
    Messages::OnFightersMet.AddListener(this, [this](std::shared_ptr<FightContext> fight) {
        if (IsGuideRunning(GuideId::PrisonEvent))
            EventGuideContinue();
        else
            TryStartGuide_Penalty(fight);
    });
    Messages::OnCourtGuidePollWanted.AddListener(
        this, [this](std::optional<Routine>& poll) { poll = TryStartGuide_Trial(); });
    Messages::OnSpotItOpening.AddListener(this, &TutorialManager::TryStartGuide_SpotIt);
    Messages::OnPlayCardsTurn.AddListener(this, &TutorialManager::TryStartGuide_PlayCards);
    Messages::OnMoleUp.AddListener(this, &TutorialManager::TryStartGuide_WhackMole);
    Messages::OnMiniGameSettled.AddListener(this, &TutorialManager::OnOfficialBusinessSettlement);
}

// An abandoned comic is entered as completed just like a finished one, so a later call in the same
// run does not play it again. For one already in the set the insertion changes nothing.
void TutorialManager::TryStartGuide_Comic() {
    if (!IsGuideCompleted(GuideId::Comic) && !_abandoned.contains(GuideId::Comic))
        RunGuide(GuideId::Comic, RunGuide_Comic());
    else
        _completedGuideList.insert(GuideId::Comic);
}

// A refusal by `MayStart` is not remembered, so a later call can still start the guide.
void TutorialManager::TryStartGuide_Simulation() {
    if (MayStart(GuideId::Simulation))
        RunGuide(GuideId::Simulation, RunGuide_Simulation());
}

void TutorialManager::TryStartGuide_OfficerLevelUp() {
    // The cue can come many times. A wait already held in `LevelUpTask` turns further calls away,
    // so two waits cannot both start the guide.
    if (LevelUpTask.GetFiber() || IsGuideRunning(GuideId::OfficerLevelUp) || IsGuideCompleted(GuideId::OfficerLevelUp))
        return;
    LevelUpTask = Start(WaitForStartGuide_OfficerLevelUp());
}

Routine TutorialManager::WaitForStartGuide_OfficerLevelUp() {
    // All the conditions must hold in the same check. The cue says only that a rise was possible
    // then, so `CanLevelUp` is asked again here, when the main screen is free.
    co_await Until([this] {
        return AccountManager::Instance()->CanLevelUp() && MayStart(GuideId::OfficerLevelUp) &&
               UIManager::Instance()->IsMainScreenTopmost() && UIManager::Instance()->IsPageOpen(UIPageID::MainPage);
    });
    RunGuide(GuideId::OfficerLevelUp, RunGuide_OfficerLevelUp());
}

void TutorialManager::TryStartGuide_ReleasePrisoner() {
    // `exchange` sets the flag and gives its old value: the first call gets false and starts the
    // wait, the second gets true and returns. A guide already completed returns before the flag is
    // touched.
    if (IsGuideCompleted(GuideId::ReleasePrisoner) || std::exchange(IsTryStartReleasePrisoner, true))
        return;
    Start(WaitForStartReleasePrisoner());
}

Routine TutorialManager::WaitForStartReleasePrisoner() {
    co_await Until([this] {
        // The count stands last, so the prisoners are gone through only when the other conditions
        // hold.
        return MayStart(GuideId::ReleasePrisoner) && UIManager::Instance()->IsMainScreenTopmost() &&
               UIManager::Instance()->IsPageOpen(UIPageID::MainPage) && ReleasePrisonAmount() > 0;
    });
    RunGuide(GuideId::ReleasePrisoner, RunGuide_ReleasePrisoner());
}

int TutorialManager::ReleasePrisonAmount() const {
    const Ref<PrisonerManager> prisoners = PrisonerManager::Current();
    // Without a prisoner manager the count is zero, so the wait above simply goes on.
    if (!prisoners)
        return 0;
    // Pending releases whose prisoner is gone or cannot leave yet are passed over: of three
    // entries, one without a prisoner and one whose `CanBeRelease` is false, the result is 1.
    return static_cast<int>(std::ranges::count_if(prisoners->AllReleasePrisoner(), [](const auto& release) {
        return release->Prisoner && release->Prisoner->CanBeRelease();
    }));
}

bool TutorialManager::SwitchMapEnterCheck() const {
    // The page must have been open for longer than half a second, so one that has only just
    // appeared does not count; exactly 0.5 is not enough.
    const auto stayed = [](UIPageID id) { return UIManager::Instance()->GetPageStayTime(id) > 0.5f; };
    return AccountManager::Instance()->OfficerLevel() >= _config->SwitchMap_level &&
           UIManager::Instance()->IsMainScreenTopmost() &&
           (stayed(UIPageID::MainPage) || stayed(UIPageID::MainInfoBarPage)) && !IsGuideRunning();
}

Routine TutorialManager::TryStartGuide_SwitchMap() {
    // The poll runs on another object than this manager, so it reaches the manager's members
    // through this reference.
    const Ref<TutorialManager> self = Instance();
    while (true) {
        // Checked on each pass, so the poll also ends when the guide is completed by another way
        // while it waits. With the tutorial turned off, the guide counts as completed and the poll
        // ends on its first pass.
        if (IsGuideRunning(GuideId::SwitchMap) || IsGuideCompleted(GuideId::SwitchMap))
            co_return;
        // A warden who has gone to the second prison by himself has nothing left to be shown.
        if (AccountManager::Instance()->LevelProgress() > 1) {
            // Only the set is written: no guide is opened and no script runs.
            self->_completedGuideList.insert(GuideId::SwitchMap);
            co_return;
        }
        // Tested before the pause, so the guide can start on the first pass; after that the
        // conditions are looked at once a second.
        if (self->SwitchMapEnterCheck() && self->MayStart(GuideId::SwitchMap))
            break;
        co_await Seconds(1);
    }
    // The script is started on the manager, not on the poll's owner, so it does not depend on this
    // poll staying alive.
    self->RunGuide(GuideId::SwitchMap, self->RunGuide_SwitchMap());
    co_await Seconds(1);
}

void TutorialManager::TryStartGuide_Task() {
    // Returning here marks nothing, so a quest panel opened during another guide leaves this one
    // to be tried at the next opening.
    if (IsGuideRunning() || IsGuideCompleted(GuideId::Task) || _abandoned.contains(GuideId::Task))
        return;
    // A player who has already collected a quest reward needs no showing, so the guide is marked
    // completed without running.
    if (!QuestManager::Instance()->HasGainQuestRewardOnce())
        RunGuide(GuideId::Task, RunGuide_Task());
    else
        _completedGuideList.insert(GuideId::Task);
}

void TutorialManager::TryStartGuide_WoodAndWater() {
    // The level is tested before `GameLevelManager::Instance()` is used further down.
    if (!MayStart(GuideId::WoodAndWater) || !GameLevelManager::GameLevelValid())
        return;
    const int water = ItemAttributeManager::SpareWater(), wood = ItemAttributeManager::SpareWood();
    // With both stocks at their trigger amounts nothing is marked, so a later shortage can still
    // bring the guide.
    if (water >= _config->TriggerWater && wood >= _config->TriggerWood)
        return;
    const Ref<UIManager> pages = UIManager::Instance();
    if (!pages->IsPageOpen(UIPageID::ItemUpgradePage) && !pages->IsPageOpen(UIPageID::RoomBuildPage))
        return;
    // If the trigger amounts were 5 and the complete amounts 20, water 3 and wood 8 would run the
    // guide in level 1. Water 3 and wood 25 would close it unseen below, as would any other level,
    // and water 6 and wood 7 would have returned above.
    if (water < _config->CompleteWater && wood < _config->CompleteWood &&
        GameLevelManager::Instance()->CurrentGameLevelId == 1) {
        RunGuide(GuideId::WoodAndWater, RunGuide_WoodAndWater());
    } else {
        // Opened and ended at once, so the guide passes through the usual bookkeeping without
        // showing anything. The two calls belong together: no script runs here that would end the
        // guide, and nothing is saved while one is open.
        StartGuide(GuideId::WoodAndWater, GuideStep::WoodAndWater_Start);
        EndGuide();
    }
}

} // namespace Gaolwick
