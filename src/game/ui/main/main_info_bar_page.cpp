/*
 * Keeps the top bar in step with the account, the spare supplies, the income and the game clock.
 * Creation registers the listeners, each of which renews its own part of the bar, while opening
 * reads the values afresh. Changes to supplies, items, population and rank all end in ShowEarning,
 * which writes the hourly figure. The frame update polls for the window's zoom and for the start
 * or end of double gain. The clock and stage handlers also paint coming texts and icons early, to
 * keep that work out of busy frames.
 */
#include "game/ui/main/main_info_bar_page.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/input/screen.h"
#include "engine/scene/registry.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/config/records/schedule_records.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/hub_messages.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/ui/controls/number_roller.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/level/economy/accelerate_manager.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_attributes.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/ui/main/fly_item_manager.h"
#include "game/ui/main/hub_helpers.h"
#include "game/ui/main/hub_rules.h"
#include "game/ui/main/rank_display.h"

namespace Gaolwick {

using namespace Engine;

namespace {
constexpr Color kEarningColor{0, 1, 0, 1};
constexpr Color kLosingColor{1, 0, 0, 1};
} // namespace

void MainInfoBarPage::OnCreate() {
    Listen();
    WireButtons();
    Hub::DropOnLongScreen(*_mainPanel);
    Hub::ZoomForWindow(Object());
}

void MainInfoBarPage::Listen() {
    Messages::OnCashUpdate.AddListener(this, [this](int cash) { _moneyRoller->SetTarget(cash); });
    Messages::OnGemUpdate.AddListener(this, [this](int gems) { _goldRoller->SetTarget(gems); });
    Messages::OnCostAttributeChange.AddListener(this, &MainInfoBarPage::RefreshResources);
    // The wood and water messages just play a shake. The figures themselves are renewed by
    // RefreshResources, through the general cost message above.
    Messages::OnCostAttributeChangeWood.AddListener(this, [this] { _animWoodShake->Play(); });
    Messages::OnCostAttributeChangeWater.AddListener(this, [this] { _animWaterShake->Play(); });
    Messages::OnPowerUpdate.AddListener(this, &MainInfoBarPage::RefreshResources);
    Messages::OnPrisonerScheduleChange.AddListener(this, &MainInfoBarPage::RefreshStageIcon);
    Messages::OnFlyDone.AddListener(this, &MainInfoBarPage::OnFlyDone);
    Messages::FlyCash.AddListener(this, [this](int amount, int) { FlyCash(amount); });

    SimGameTimer::Instance()->AddMinuteListener({this, &MainInfoBarPage::OnGameMinuteUpdate});
    // This listener is handed the hourly figure, while the item, population and rank listeners
    // below make RefreshEarning ask the level manager for it.
    GameLevelManager::Instance()->AddCashEarningListener({this, &MainInfoBarPage::ShowEarning});
    Messages::OnItemUpgrade.AddListener(this, &MainInfoBarPage::RefreshEarning);
    Hub::ListenToPopulation({this, &MainInfoBarPage::RefreshEarning});
    // A new rank raises the income.
    Messages::OnOfficalLevelUp.AddListener(this, &MainInfoBarPage::RefreshEarning);
}

void MainInfoBarPage::WireButtons() {
    OnClick(_btnSchedule, this, &MainInfoBarPage::OpenSchedule);
    OnClick(_btnAddWood, this, [this] { OpenSupplyRoom(PrisonRoomType::Storehouse); });
    OnClick(_btnAddWater, this, [this] { OpenSupplyRoom(PrisonRoomType::WaterStation); });
    // With the officer page disabled, the grade button gets no click handler here.
    if (GameConfig::Instance().OfficerPageEnable)
        OnClick(_gradeButton, this, [] { UIManager::Instance()->OpenPage(UIPageID::OfficerPage); });
}

void MainInfoBarPage::OnFirstFrame() {
    // The starting figures are put in with SetNum, while later changes go through SetTarget.
    _goldRoller->SetNum(AccountManager::Instance()->Gem());
    _moneyRoller->SetNum(AccountManager::Instance()->CurrLevelCash());
}

void MainInfoBarPage::OnOpenBefore() {
    _moneyRoller->SetTarget(AccountManager::Instance()->CurrLevelCash());
    _goldRoller->SetTarget(AccountManager::Instance()->Gem());
    // This renews the hourly earning as well, so opening needs no separate call for it.
    RefreshResources();
    _rankDisplay->Refresh();
    OnGameMinuteUpdate();
    RefreshStageIcon();
}

void MainInfoBarPage::OnUpdate() {
    // Repeated each frame so that the zoom follows a window whose size changes while the bar is in
    // use.
    Hub::ZoomForWindow(Object());
    const bool isDoubleGain = AccelerateManager::Instance()->GetIntDoubleGainTimeLeft() > 0;
    // The exchange stores the new state and returns the old one, so the earning is worked out
    // again just in the frame where double gain starts or ends, not in every frame.
    if (std::exchange(_isDoubleGain, isDoubleGain) != isDoubleGain)
        RefreshEarning();
}

void MainInfoBarPage::OpenSchedule() {
    UIManager::Instance()->OpenPage(UIPageID::SchedulePage);
    AnalyticsUtil::OnUIButtonClick("mainpage_schedule", true);
}

void MainInfoBarPage::OpenSupplyRoom(PrisonRoomType type) {
    // If no room of that type comes back, the click does nothing.
    if (const Ref<RoomInstance> room = RoomInstanceManager::Current()->GetRoomInstanceByType(type, true))
        room->OpenSelectedUi();
}

void MainInfoBarPage::OnFlyDone(const std::string& flyType) {
    if (flyType == "Cash")
        _animCashShake->Play();
    else if (flyType == "Gem")
        _animGemShake->Play();
}

void MainInfoBarPage::FlyCash(int amount) {
    FlyItemManager::Instance()->FlyFromWorldPos(FlyItemType::Cash, Object().Position(), amount,
                                                &FlyItemManager::AnnounceCash);
}

void MainInfoBarPage::RefreshResources() {
    _textWood->SetText(std::to_string(ItemAttributeManager::SpareWood()));
    _textWater->SetText(std::to_string(ItemAttributeManager::SpareWater()));
    RefreshEarning();
}

void MainInfoBarPage::RefreshEarning() {
    // People also come and go while a prison is taken down.
    if (GameLevelManager::Instance()->CurrLevelID())
        ShowEarning(GameLevelManager::Instance()->GetCashEarningPerHour());
}

void MainInfoBarPage::ShowEarning(int cashPerHour) {
    // A negative number brings its own minus sign, so just the plus has to be added. Zero counts
    // as earning and shows as a green "+0".
    _textMoneyAdd->SetText((cashPerHour >= 0 ? "+" : "") + std::to_string(cashPerHour));
    _textMoneyAdd->SetColor(cashPerHour >= 0 ? kEarningColor : kLosingColor);
}

void MainInfoBarPage::OnGameMinuteUpdate() {
    const int hour = SimGameTimer::Instance()->GameHour();
    const std::vector<std::string>& periods = GameConfig::Instance().IndexOfDiZhi;
    // The index runs from 0 to 11, and at() throws if the configured list is too short for it.
    const int period = HubRules::PeriodOf(hour);
    _textTimeWord->SetText(
        Format("{0} {1:D2}:{2:D2}", periods.at(period), hour, SimGameTimer::Instance()->GameMinute()));
    // The next period's sign is painted ahead: it would be painted on the hour, in the frame that saves the game and
    // may start the prisoners' next stage, at five all of them leaving their beds.
    if (std::exchange(_periodAhead, period) != period) {
        // At 03:00 the period is 2, so the next is 3 and its first hour is (2 * 3 + 23) % 24 = 5:
        // the text for 05:00 is painted. The remainder by the list's size leads from the last name
        // back to the first, whose hour is 23. Since _periodAhead starts at -1, the first call
        // paints too.
        const int next = static_cast<int>((period + 1) % std::ssize(periods));
        _textTimeWord->PaintAhead(Format("{0} {1:D2}:00", periods.at(next), (2 * next + 23) % 24), Screen::Scale());
    }

    const int now = Hub::Now();
    // Both ends count here, unlike in Holds. At the minute where one stage ends and another
    // begins, both match, one with 1 and the other with 0, and the later in the list has the last
    // word. If none matches, the bar keeps its former fill.
    for (const ScheduleStage& stage : Hub::Stages())
        if (const HubRules::StageSpan span(stage); span.start <= now && now <= span.end)
            _imageProgressCurrent->SetFillAmount(span.Progress(now));
}

void MainInfoBarPage::RefreshStageIcon() {
    const ScheduleStage* stage = Hub::PrisonersStage();
    // While the bar is inactive, _stageType stays as it was, so a later call still notices the
    // change and brings the icon, the name and the shake up to date.
    if (!Object().IsActiveSelf() || !stage || _stageType == stage->Type)
        return;
    _stageType = stage->Type;
    const auto& icons = UIConfig::Instance().ScheduleStageSpriteDic;
    _scheduleStageImage->SetSprite(icons.At(stage->Type));
    _textStage->SetTerm(stage->Description);
    _animScheduleShake->Play();
    // The other stages' icons are painted ahead: the first showing of each would be painted in the frame that starts
    // its stage, where the whole prison sets off along new paths.
    for (const auto& [type, icon] : icons)
        if (type != stage->Type)
            _scheduleStageImage->PaintAhead(Screen::Scale(), icon);
    // So is the name of the next stage that shows another, whose letters would be painted there too.
    const std::vector<ScheduleStage>& stages = Hub::Stages();
    const ScheduleStage* next = stage;
    // Follows the day by matching each stage's end with another's start, so the order of the list
    // does not matter. If sleep is followed by a second sleep stage and then by work, the walk
    // passes the second and stops at work. The step limit ends it when the stages form a ring of
    // one type, which would otherwise go round forever.
    for (std::size_t step = 0; step < stages.size() && next->Type == stage->Type; ++step) {
        const auto follows = std::ranges::find_if(stages, [&](const ScheduleStage& later) {
            return later.StartTime.Hours == next->EndTime.Hours && later.StartTime.Minutes == next->EndTime.Minutes;
        });
        // A gap in the schedule ends the search with no name painted ahead.
        if (follows == stages.end())
            return;
        next = &*follows;
    }
    // The types are still equal if the steps ran out, and then there is no other name to prepare.
    if (next->Type != stage->Type)
        _textStage->PaintTermAhead(next->Description, Screen::Scale());
}

REGISTER_COMPONENT(MainInfoBarPage);

} // namespace Gaolwick
