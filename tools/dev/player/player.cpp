#include "dev/player/player.h"

#include "dev/player/wishes.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "game/config/table_manager.h"
#include "game/features/dispatch/dispatch_config.h"
#include "game/features/quests/events/event_rules.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/features/quests/quest_manager.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/tutorial/tutorial_manager.h"

namespace Dev {
namespace {

using namespace Gaolwick;
using Engine::Format;
namespace Time = Engine::Time;

// A whole game at sixty frames a second would be millions of frames. The short ones are still short enough that a tap
// is not taken for a hold.
constexpr double kTouchingFrameSeconds = 0.1;
constexpr double kIdleFrameSeconds = 0.25;
constexpr double kIdleSeconds = 3;
constexpr double kDeadEndSeconds = 3 * 3600;
/// The player plays three hours a day, long enough for the day's last online gift, and comes back the next day.
constexpr double kSittingSeconds = 3 * 3600;
constexpr double kBreakSeconds = 21 * 3600;
/// How often he looks whether the clock has brought him anything.
constexpr double kErrandSeconds = 60;
/// Ingots kept back for the lessons that quests ask for, besides the price of a card.
constexpr int kGemReserve = 30;

int PrisonId() {
    return GameLevelManager::Instance()->CurrentGameLevelId;
}

bool HasQuestReward() {
    QuestManager& quests = *QuestManager::Instance();
    const std::shared_ptr<QuestData> quest = quests.CurrentQuest();
    return quests.IsGroupCollectable() || (quest && quest->CurrentProgressType == QuestProgressType::WaitForGain);
}

bool IsQuestChainDone() {
    return QuestManager::Instance()->GetQuestRecordData().IsGroupRewardGained;
}

bool HasPrisonerToRelease() {
    return std::ranges::any_of(PrisonerManager::Current()->AllPrisoner(),
                               [](const auto& prisoner) { return prisoner->CanBeRelease(); });
}

/// Larger is better, and 0 cannot be had without a video.
int Merit(const PrisonEventChoiceInfo& choice) {
    if (const std::optional<int> instrument = EventRules::InstrumentOf(choice.ActionType))
        return AccountManager::Instance()->GetTortureInstrumentState(*instrument).Count > 0 ? 3 : 0;
    if (EventRules::IsVideo(choice.ActionType) || EventRules::IsPenalty(choice.ActionType))
        return 0;
    // A game pays more than a plain answer when it is won.
    if (EventRules::IsMiniGame(choice.ActionType))
        return 3;
    return choice.Reward.empty() ? 1 : 2;
}

/// Whether a case can be heard now for a free permission.
bool CanHearCase() {
    const TrialManager& trials = *TrialManager::Instance();
    // The court's entry shows once its guide has been seen.
    if (!TutorialManager::IsGuideCompleted(GuideId::Trial))
        return false;
    if (!trials.permissionHandler() || trials.IsTrialProcessing() || trials.FreePermission() < 1)
        return false;
    if (trials.TimeState() == TrialTimeState::NormalTrial) {
        if (trials.GetGeneralCaseState() == TrialCaseState::Normal)
            return true;
    } else if (trials.TimeState() != TrialTimeState::HellTrial || !trials.CheckIsHellCaseAvaliable()) {
        return false;
    }
    const VitalCaseSetData* set = trials.GetCurrCaseSet();
    return set && trials.GetCaseProgressInCaseSet(set->Id).CaseState == TrialCaseState::Normal;
}

} // namespace

bool Player::IsPlayedOut() {
    return AccountManager::Instance()->IsOfficerLevelMax() && PrisonId() == TableManager::TbPrisonLevel().Count() &&
           IsEveryRoomBuilt() && IsEveryItemFinished() && IsQuestChainDone();
}

void Player::Play(double minutes) {
    PlayUntil(&IsPlayedOut, minutes);
}

double Player::Played() const {
    return Time::Real() - _diary.awaySeconds;
}

bool Player::PlayUntil(const std::function<bool()>& goal, double minutes) {
    const double end = Played() + minutes * 60;
    _game.UntilInPrison();
    const TouchDriver::LongFrames frames(_game, kTouchingFrameSeconds);
    _lastProgress = Played();
    for (Observe(); !goal() && Played() < end; Observe()) {
        if (!DoSomething())
            Idle();
        ExpectProgress();
        if (Played() - _sittingSince >= kSittingSeconds && Played() < end)
            TakeBreak();
    }
    _hands.ReturnToMainPage();
    return goal();
}

bool Player::DoSomething() {
    const AccountManager& account = *AccountManager::Instance();
    const PrisonEventManager& events = *PrisonEventManager::Instance();
    if (TutorialManager::IsGuideRunning()) {
        _game.FollowGuides();
        if (TutorialManager::IsLeftToPlayer())
            _hands.PlayWhereGuideLeaves();
        return Did("guide");
    }
    // The jailers put a rebellion down, or fail to. The player watches, and closes the report.
    if (_isRebellion)
        return false;

    if (events.IsEventShowed()) {
        const PrisonEventInfo& event = *events.RunningEventInfo();
        if (_hands.AnswerEvent(Merit(event.ChoiceInfoA) > Merit(event.ChoiceInfoB))) {
            ++_diary.events;
            return Did("event");
        }
    }
    if (_hands.PlayGame())
        return Did("game");
    if (HasQuestReward()) {
        _hands.CollectQuestRewards();
        ++_diary.quests;
        return Did("quest");
    }
    if (!account.IsOfficerLevelMax() && account.CanLevelUp()) {
        _hands.TakePromotion();
        _lastProgress = Played();
        return Did("promotion");
    }
    if (const int newest = account.LevelProgress() + (account.CheckIfAnyNewMapAvailable() ? 1 : 0);
        PrisonId() != newest) {
        // A guided player is shown the way to the second prison, and waits a little for the guide to come.
        constexpr double kGuidePatienceSeconds = 60;
        if (!TutorialManager::IsGuideCompleted(GuideId::SwitchMap) && newest == 2) {
            if (_guideWaitSince < 0)
                _guideWaitSince = Played();
            if (Played() - _guideWaitSince < kGuidePatienceSeconds)
                return false;
        }
        _hands.MoveToPrison(newest);
        return Did("prison");
    }
    if (const std::optional<int> instrument = NextLesson()) {
        _hands.TeachLesson(*instrument);
        return Did("lesson");
    }
    if (HasPrisonerToRelease() && _hands.ReleasePrisoner()) {
        ++_diary.releases;
        return Did("release");
    }
    const std::optional<Wish> wish = NextWish();
    if (wish && wish->isAffordable) {
        Buy(*wish);
        return Did("purchase");
    }
    if (RunErrand())
        return Did("errand");
    // Cases are heard while the next purchase is being saved for.
    if (CanHearCase()) {
        _diary.cases += _hands.HearCase();
        return Did("case");
    }
    return false;
}

bool Player::Did(const std::string& what) {
    _diary.Did(what, Played());
    return true;
}

void Player::Buy(const Wish& wish) {
    if (wish.item)
        _hands.Upgrade(*wish.item);
    else if (wish.plot)
        _hands.Build(*wish.plot);
    else
        _hands.Hire(*wish.staff);
    _lastProgress = Played();
}

bool Player::RunErrand() {
    if (Played() < _nextErrandAt)
        return false;
    const bool isDone = _hands.SignIn() || _hands.CollectOnlineReward() || _hands.TakeFreeGems() ||
                        (AccountManager::Instance()->Gem() >= kGemReserve + DispatchConfig::Instance().GachaGemCost &&
                         _hands.DrawJailer()) ||
                        _hands.Dispatch() > 0;
    if (!isDone)
        _nextErrandAt = Played() + kErrandSeconds;
    return isDone;
}

void Player::TakeBreak() {
    _hands.ReturnToMainPage();
    _game.Away(kBreakSeconds);
    _diary.awaySeconds += kBreakSeconds;
    _sittingSince = Played();
    _nextErrandAt = 0;
    _diary.Note("break", Played());
    // What happened while he was away greets him.
    _hands.ReturnToMainPage();
}

void Player::Idle() {
    _hands.ReturnToMainPage();
    const TouchDriver::LongFrames frames(_game, kIdleFrameSeconds);
    _game.Wait(kIdleSeconds);
}

void Player::Observe() {
    const auto note = [this](bool holds, const std::string& milestone) {
        if (holds && !_diary.milestones.Contains(milestone))
            _diary.milestones[milestone] = Played();
    };
    // Without the tutorial every guide counts as done from the start.
    if (TutorialManager::Instance()->EnableTutorial)
        for (const GuideId guide : Engine::EnumValues<GuideId>())
            note(TutorialManager::IsGuideCompleted(guide), "guide" + Engine::EnumName(guide));
    // Purchases are seen in what the prison holds, for a guide makes some of them.
    const int holdings = Holdings();
    if (PrisonId() == _holdingsPrison && holdings > _holdings) {
        _diary.purchases.push_back(Played());
        _lastProgress = Played();
    }
    _holdings = holdings;
    _holdingsPrison = PrisonId();
    const std::string prison = Format("prison{0}", PrisonId());
    note(true, Format("level{0}", AccountManager::Instance()->OfficerLevel()));
    note(true, prison);
    note(IsEveryRoomBuilt(), prison + "Built");
    note(IsQuestChainDone(), prison + "Quests");
    note(IsEveryItemFinished(), prison + "Finished");

    const PrisonerManager& prisoners = *PrisonerManager::Current();
    _diary.highestPressure = std::max(_diary.highestPressure, prisoners.AveragePressureCache());
    if (!std::exchange(_isRebellion, prisoners.IsRebellion()) && _isRebellion)
        ++_diary.rebellions;
}

void Player::ExpectProgress() {
    if (const std::string errors = _game.TakeErrors(); !errors.empty())
        throw Engine::Error("The game logged an error: " + errors);
    if (Played() - _lastProgress < kDeadEndSeconds)
        return;
    const std::shared_ptr<QuestData> quest = QuestManager::Instance()->CurrentQuest();
    throw Engine::Error(Format("A dead end in prison {0}: no purchase and no promotion for hours. The quest is \"{1}\"",
                               PrisonId(), quest ? quest->QuestDescription() : ""));
}

} // namespace Dev
