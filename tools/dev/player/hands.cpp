#include "dev/player/hands.h"

#include "dev/court_reading.h"
#include "dev/player/games.h"
#include "dev/player/investigator.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/ui/inspect.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/trial/minigames/clue_objects.h"
#include "game/features/trial/pages/trial_dialogue_flow_panel.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/inmates/staff/staff_service.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/pages/item_upgrade_page.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/ui/main/pages/level_switch/level_switch_cell_view.h"

namespace Dev {
namespace {

using namespace Gaolwick;
using Engine::Error;
using Engine::Format;
using Engine::Ref;
using Engine::Vec2;

constexpr double kRestSeconds = 0.45;
constexpr int kMaxTries = 8;

/// The controls that leave a page without a video or a purchase.
constexpr const char* kWaysOut[] = {
    "getButton", "getBtn",   "btnContinue", "SkipButton",         "exitButtonBale",   "exitButton",       "closeButton",
    "closeBtn",  "btnClose", "btnCancel",   "closeRewardedVideo", "SettlementGetBtn", "SettlementExitBtn"};

/// By `PrisonOfficialType`.
constexpr const char* kStaffPanels[] = {"jailerSubPanel", "factotumSubPanel", "cookSubPanel", "doctorSubPanel"};

template <class Page = UIPage>
Ref<Page> OpenPage(UIPageID id) {
    UIManager& pages = *UIManager::Instance();
    return pages.IsPageOpen(id) ? pages.GetPage<Page>(id) : nullptr;
}

bool IsMainPageOnTop() {
    const Ref<UIPage> page = OpenPage(UIPageID::MainPage);
    return page && GameLevelManager::GameLevelValid() &&
           Engine::Inspect::PressPoint(*page->Object().FindDescendant("btnSetting"));
}

/// Its place on the open upgrade page. Without an item it is the entry that builds the cell.
std::optional<int> EntryIndex(const RoomInstance& room, const ItemInstance* item) {
    const auto page = OpenPage<ItemUpgradePage>(UIPageID::ItemUpgradePage);
    for (int index = 0; page && page->EntryAt(index); ++index) {
        const ItemUpgradeListData& entry = *page->EntryAt(index);
        const auto isItem = [item](const Ref<ItemInstance>& twin) { return twin.Get() == item; };
        if (item ? std::ranges::any_of(entry.ItemInstanceList, isItem) : entry.Cell.Get() == &room)
            return index;
    }
    return std::nullopt;
}

/// None while the entry is scrolled out of sight.
std::optional<Vec2> EntryPoint(Engine::RecyclingList& grid, int index) {
    const int perRow = grid.GetComponentInChildren<ItemUpgradeRow>()->CellCount();
    const Ref<Engine::ListCell> row = grid.CellAt(index / perRow);
    if (!row)
        return std::nullopt;
    const auto cells = row->Object().GetComponentsInChildren<ItemUpgradeCell>(Engine::Search::IncludeInactive);
    return Engine::Inspect::PressPoint(*cells.at(index % perRow)->Object().FindDescendant("selectButton"));
}

void ExpectHand(bool holds, std::string_view errand) {
    if (!holds)
        throw Error(Format("The player could not {0}", errand));
}

} // namespace

void Hands::Press(std::string_view control) {
    PressAt(_game.Require(control));
}

bool Hands::TryPress(std::string_view control) {
    const std::optional<Vec2> point = _game.Locate(control);
    if (point)
        PressAt(*point);
    return point.has_value();
}

// A touch may open a page that a guide explains, as the quest panel does the first time. The player then follows the
// guide to its end before going on.
void Hands::PressAt(Vec2 point) {
    _game.TapAt(point);
    _game.Wait(kRestSeconds);
    _game.FollowGuides();
}

void Hands::ReturnToMainPage() {
    constexpr int kPatience = 200;
    for (int tries = 0; (_game.FollowGuides(), !IsMainPageOnTop()); ++tries) {
        ExpectHand(tries < kPatience, "get back to the main page from " + _game.Ui().Dump());
        // A game of official business is played to its end: its own way out would give it up.
        if (PlayGame())
            continue;
        // A hearing has no way out but its verdict.
        if (bool isWon = false; TrialManager::Instance()->IsTrialProcessing()) {
            // Pages that were opened over the hearing are closed first.
            if (!TakeHearingStep(isWon) &&
                std::ranges::none_of(kWaysOut, [this](const char* control) { return TryPress(control); }))
                _game.Wait(kRestSeconds);
            continue;
        }
        // Some pages go away by themselves.
        if (std::ranges::none_of(kWaysOut, [this](const char* control) { return TryPress(control); }))
            _game.Wait(kRestSeconds);
    }
}

void Hands::PressOnMainPage(std::string_view control) {
    ReturnToMainPage();
    Press(control);
}

// A window that opens meanwhile, such as the end of a rebellion, may take a touch. The player then tries again.
void Hands::OpenRoom(const RoomInstance& room) {
    for (int tries = 0; tries < kMaxTries; ++tries) {
        ReturnToMainPage();
        if (!_game.TryTapRoom(room.Id()))
            continue;
        _game.Wait(kRestSeconds);
        _game.FollowGuides();
        if (OpenPage(UIPageID::ItemUpgradePage) || OpenPage(UIPageID::RoomBuildPage))
            return;
    }
    ExpectHand(false, Format("open room {0}", room.Id()));
}

void Hands::SelectEntry(const RoomInstance& room, const ItemInstance* item) {
    for (int tries = 0; tries < kMaxTries; ++tries) {
        const std::optional<int> index = EntryIndex(room, item);
        if (!index || !_game.Locate("UI_ItemUpgradePage/closeButton")) {
            OpenRoom(room);
            continue;
        }
        const auto page = OpenPage<ItemUpgradePage>(UIPageID::ItemUpgradePage);
        if (page->SelectItemDataIndex() == *index)
            return;
        Engine::RecyclingList& grid = *page->GetComponentInChildren<Engine::RecyclingList>();
        if (const std::optional<Vec2> point = EntryPoint(grid, *index)) {
            PressAt(*point);
            continue;
        }
        const Engine::Rect frame = grid.Rectangle().ScreenRect();
        const Vec2 reach{0, frame.Size().y * (*index > page->SelectItemDataIndex() ? 0.3f : -0.3f)};
        _game.Drag(frame.Center() - reach, frame.Center() + reach);
        _game.Wait(kRestSeconds);
    }
    ExpectHand(false, Format("select {0} on the page of room {1}", item ? item->Id() : room.Id(), room.Id()));
}

void Hands::Upgrade(ItemInstance& item) {
    const int level = item.Level();
    SelectEntry(*item.Room(), &item);
    // Wages may have been paid on the way.
    if (!item.MeetUnlockCost())
        return;
    Press("Tutorial_UpgradeButton");
    ExpectHand(item.Level() == level + 1, Format("raise item {0} from level {1}", item.Id(), level));
}

void Hands::Build(RoomInstance& plot) {
    if (plot.Type() == PrisonRoomType::Cell)
        SelectEntry(plot, nullptr);
    else
        OpenRoom(plot);
    if (!plot.MeetUnlockCost())
        return;
    Press("Tutorial_BuildButton");
    ExpectHand(plot.State() >= RoomState::Unlocking, Format("build room {0}", plot.Id()));
}

void Hands::ChangeStaff(PrisonOfficialType kind, std::string_view button, int change) {
    const std::string control = Format("{0}/{1}", kStaffPanels[static_cast<int>(kind)], button);
    if (!_game.Locate(control))
        PressOnMainPage("btnOfficers");
    const int count = StaffService::Of(kind)->SavedCount();
    Press(control);
    ExpectHand(StaffService::Of(kind)->SavedCount() == count + change, "change the staff with " + control);
}

void Hands::TeachLesson(int instrumentIndex) {
    PressOnMainPage("questButton");
    Press(Format("instrument#{0}", instrumentIndex));
    Press("Tutorial_PenaltyUseButton");
    ExpectHand(static_cast<bool>(OpenPage(UIPageID::TortureInstrumentPage)), "teach a lesson");
    ReturnToMainPage();
}

void Hands::TakePromotion() {
    const int level = AccountManager::Instance()->OfficerLevel();
    PressOnMainPage("gradeButton");
    Press("levelUpButton");
    ExpectHand(AccountManager::Instance()->OfficerLevel() == level + 1, "take a promotion");
    ReturnToMainPage();
}

void Hands::MoveToPrison(int levelId) {
    PressOnMainPage("btnLevels");
    const auto list = OpenPage(UIPageID::LevelSwitchPage)->GetComponentInChildren<Engine::RecyclingList>();
    const auto cell = list->CellAt(levelId - 1).As<LevelSwitchCellView>();
    const auto point = cell ? Engine::Inspect::PressPoint(cell->GetEnterBtn()->Object()) : std::nullopt;
    ExpectHand(point.has_value(), Format("find prison {0} on the map", levelId));
    PressAt(*point);
    _game.UntilInPrison();
    ExpectHand(GameLevelManager::Instance()->CurrLevelID() == levelId, Format("move to prison {0}", levelId));
    ReturnToMainPage();
}

bool Hands::AnswerEvent(bool withFirstChoice) {
    ReturnToMainPage();
    const bool isAnswered = TryPress("prisonEventButton") && TryPress(withFirstChoice ? "choiceA" : "choiceB");
    // A choice may lead into a game, which is entered at the next frame.
    if (isAnswered)
        _game.WaitUntil(
            [] { return RunningGame().has_value() || !OfficialBusinessManager::Instance()->IsProcessing(); },
            "the game to begin", 5);
    PlayGame();
    ReturnToMainPage();
    return isAnswered;
}

bool Hands::ReleasePrisoner() {
    ReturnToMainPage();
    return TryPress("ReleaseButton") || (TryPress("prisonReleaseBtn") && TryPress("ReleaseButton"));
}

bool Hands::HearCase() {
    TrialManager& trials = *TrialManager::Instance();
    ReturnToMainPage();
    if (!TryPress("trialEntry"))
        return false;
    // By night the entry goes straight into the case; by day the docket lists the cases.
    if (!trials.IsTrialProcessing() && !TryPress("btnEnter")) {
        ReturnToMainPage();
        return false;
    }
    const std::string kind = Format("case{0}{1}", trials.CurrProcessGeneralCase() ? "General" : "Vital",
                                    trials.TimeState() == TrialTimeState::HellTrial ? "Night" : "Day");
    Note(kind);
    constexpr double kPatienceSeconds = 600;
    bool isWon = false;
    for (double waited = 0; trials.IsTrialProcessing(); waited += kRestSeconds) {
        ExpectHand(waited < kPatienceSeconds, "finish a hearing on " + _game.Ui().Dump());
        if (!TakeHearingStep(isWon))
            _game.Wait(kRestSeconds);
    }
    ReturnToMainPage();
    if (isWon)
        Note(kind + "Won");
    return isWon;
}

void Hands::PlayWhereGuideLeaves() {
    bool isWon = false;
    if (TrialManager::Instance()->IsTrialProcessing() && TakeHearingStep(isWon))
        return;
    if (PlayGame())
        return;
    _game.Wait(kRestSeconds);
}

bool Hands::TakeHearingStep(bool& isWon) {
    // An investigation: the player waits for the hint to point at a clue, and taps it.
    if (OpenPage(UIPageID::TrialMiniGameCluePopup))
        return TryPress("btnClueConfirm");
    if (OpenPage(UIPageID::TrialMiniGameResultPopup))
        return TryPress("btnCloseCase");
    if (const auto hunt = TrialManager::Instance()->CurrMiniGame().As<TrialMiniGameCollectClue>()) {
        if (!OpenPage(UIPageID::TrialMiniGamePanel))
            return false;
        if (std::exchange(_investigation, hunt->DataID()) != hunt->DataID())
            Note("investigation" + InvestigationKind());
        if (TouchCaseGame(_game)) {
            _game.Wait(kRestSeconds);
            return true;
        }
        const Engine::Ref<MiniGameClueBase> clue = hunt->HintedClue();
        if (!clue)
            return false;
        // A page over the search, such as the offer to skip it, is closed first.
        const Vec2 point(Engine::Camera::Main()->WorldToScreenPoint(clue->Object().Position()));
        if (Engine::Inspect::HitTest(point).object)
            return false;
        PressAt(point);
        return true;
    }
    _investigation = 0;
    if (OpenPage(UIPageID::TrialResultPopup)) {
        if (TryPress("btnGet")) {
            isWon = true;
            return true;
        }
        return TryPress("btnTryAgain") || TryPress("btnNo");
    }
    const auto page = OpenPage<TrialDialogueFlowPanel>(UIPageID::TrialDialogueFlowPanel);
    if (!page || !page->IsOptionOpen() || page->IsActorLinePlaying())
        return false;
    // The player follows the hearing: he takes the option that leads to the right verdict (check holds that every case
    // has one).
    const std::optional<int> chosen = PlaceToChoose(Choice::Win);
    if (!chosen)
        return false;
    const auto point = Engine::Inspect::PressPoint(page->GetCurrOptionBtn(*chosen)->Object());
    if (!point)
        return false;
    PressAt(*point);
    return true;
}

} // namespace Dev
