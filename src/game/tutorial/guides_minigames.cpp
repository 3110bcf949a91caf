// Official business: a day into the game, once the court has been seen, its guide hands out the first task, shows the
// way to the list and sends the player into the task's game, and tells him afterwards how it went. The first game of
// each kind explains its screen: spot-the-difference and the card game with a few tips, each confirmed by the player,
// and whack-a-mole each kind of mole the first time one stays up.
#include "engine/core/format.h"
#include "engine/render/renderer.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/official_business/pages/official_business_level_page.h"
#include "game/features/official_business/pages/official_business_page.h"
#include "game/features/official_business/play_cards/play_cards_ui.h"
#include "game/features/official_business/spot_it/spot_it_ui.h"
#include "game/features/official_business/whack_mole/mole.h"
#include "game/features/official_business/whack_mole/whack_mole_level.h"
#include "game/framework/language/loc.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/level/game_level_manager.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/main/main_page.h"

namespace Gaolwick {

using namespace Engine;

namespace {

/// The middle of a part of the screen, where a tip about it points.
Vec3 TipPoint(const Ref<RectTransform>& part) {
    return Vec3(Need(part, "a place for a tip").ScreenRect().Center(), 0);
}

Ref<OfficialBusinesLevelPage> LevelPage() {
    return PageNow<OfficialBusinesLevelPage>(UIPageID::OfficialBusinesLevelPage);
}

} // namespace

// Each tip explains one part of the screen, which alone stays bright while it shows.
Routine TutorialManager::MaskedTips(std::vector<MaskedTip> tips) {
    TutorialMaskManager& mask = *TutorialMaskManager::Instance();
    for (const MaskedTip& tip : tips) {
        mask.Hide();
        mask.Show();
        mask.Emphasize(Need(tip.part, "a part of the game's screen"));
        co_await Tip(TipPoint(tip.tipAt), Loc::GetText(tip.term), Vec2(0), false);
    }
    mask.Hide();
}

Routine TutorialManager::Tip(Vec3 tipWorldPos, std::string text, Vec2 tipScreenOffset, bool isScreenCenter) {
    TutorialTipManager::Instance()->Show(tipWorldPos, text, tipScreenOffset, isScreenCenter);
    co_await Until([] { return TutorialTipManager::Instance()->IsConfirmed(); });
}

// Another guide may be under way, as official business's own is around its first game: the tips then wait for the
// next game of the kind.
void TutorialManager::TryStartGuide_SpotIt() {
    if (MayStart(GuideId::SpotIt))
        RunGuide(GuideId::SpotIt, RunGuide_SpotIt());
}

void TutorialManager::TryStartGuide_PlayCards() {
    if (MayStart(GuideId::PlayCards))
        RunGuide(GuideId::PlayCards, RunGuide_PlayCards());
}

void TutorialManager::TryStartGuide_WhackMole(const HoleState& holeState) {
    const Ref<Mole> mole = holeState.CurrentMole;
    // One kind at a time: another that comes up meanwhile is explained the next time one of it does.
    if (!EnableTutorial || !mole || _whackMoleGuideCompleted.contains(mole->Row().Id) ||
        _abandoned.contains(GuideId::WhackMole) || _isExplainingMole)
        return;
    if (_currentGuide)
        Start(Guid_WhackMole(holeState.Pos, mole));
    else
        RunGuide(GuideId::WhackMole, RunGuide_WhackMole(holeState.Pos, mole));
}

// Nothing else starts the poll: official business is open from the start here, so the guide waits for its moment on
// its own, from the first entry into a prison in each run.
void TutorialManager::OnLoad_OfficialBusiness() {
    if (std::exchange(_isOfficialBusinessUpdate, true))
        return;
    Start(TryStartGuide_OfficialBusinessUpdate());
}

Routine TutorialManager::TryStartGuide_OfficialBusinessUpdate() {
    while (!IsGuideCompleted(GuideId::OfficialBusiness) && !TryStartGuide_OfficialBusiness())
        co_await NextFrame();
}

bool TutorialManager::TryStartGuide_OfficialBusiness() {
    constexpr float kStaySeconds = 3;
    const Ref<UIManager> pages = UIManager::Instance();
    const bool hasStayed =
        pages->IsMainScreenTopmost() && (pages->GetPageStayTime(UIPageID::MainPage) > kStaySeconds ||
                                         pages->GetPageStayTime(UIPageID::MainInfoBarPage) > kStaySeconds);
    if (!MayStart(GuideId::OfficialBusiness) || !GameLevelManager::GameLevelValid() || !hasStayed ||
        SimGameTimer::Instance()->PlayedTimeSpan().TotalDays() < _config->OfficialBusiness_StartTime ||
        !IsGuideCompleted(GuideId::Trial))
        return false;
    RunGuide(GuideId::OfficialBusiness, RunGuide_OfficialBusiness());
    return true;
}

Routine TutorialManager::RunGuide_OfficialBusiness() {
    const TutorialConfig& config = *_config;
    OfficialBusinessManager& host = *OfficialBusinessManager::Instance();
    AnalyticsUtil::OnGuide(8001, "新手引导-公务-引导触发");
    StartGuide(GuideId::OfficialBusiness, GuideStep::OfficialBusiness_Start);
    DisableCameraInput(true);
    BlockGameRaycaster(true);
    PauseGame();

    const Ref<MainPage> main = PageNow<MainPage>(UIPageID::MainPage);
    const auto area = HideUi(PartOf(*main, "Tutorial_OfficialBusinesUi"));
    host.Activation();
    co_await Dialog(config.OfficialBusiness_Dialog1);
    co_await PlayHomingAnim(area, PartOf<RectTransform>(*main, "Tutorial_OfficialBusinesButtonMask"), 0.5f);
    co_await Dialog(config.OfficialBusiness_Dialog2);
    co_await Click(PartOf(*main, "officialBusinessButton"), config.OfficialBusiness_ButtonFinger);
    TutorialMaskManager::Instance()->Hide();
    TutorialInputManager::Instance()->Hide();
    AnalyticsUtil::OnGuide(8002, "新手引导-公务-点击公务按钮");
    co_await Dialog(config.OfficialBusiness_Dialog3);

    Ref<OfficialBusinessPage> page = PageNow<OfficialBusinessPage>(UIPageID::OfficialBusinessPage);
    const Ref<OfficialEventCell> cell = page->GetFirstCell();
    TutorialMaskManager::Instance()->Show();
    TutorialMaskManager::Instance()->Emphasize(*PartOf<RectTransform>(Need(cell, "a pending task"), "Rewards"));
    co_await Dialog(config.OfficialBusiness_Dialog4);
    TutorialMaskManager::Instance()->Hide();
    co_await Dialog(config.OfficialBusiness_Dialog5);
    co_await Click(PartOf(*cell, "GoButton"), config.OfficialBusiness_Button2Finger);

    // The game is the player's own. It is entered at the next frame, so the guide waits for that first.
    TutorialInputManager::Instance()->Hide();
    DisableCameraInput(false);
    BlockGameRaycaster(false);
    AnalyticsUtil::OnGuide(8003, "新手引导-公务-点击第一个公务的处理按钮");
    co_await Until([&host] { return host.State != OfficialBusinesState::Activation; });
    co_await Until([this, &host] {
        return _currentGuideStep != GuideStep::OfficialBusiness_Start || host.State == OfficialBusinesState::Activation;
    });
    DisableCameraInput(true);
    BlockGameRaycaster(true);
    const bool isSuccess = _currentGuideStep == GuideStep::OfficialBusiness_Success;
    co_await Until([&host] { return host.State == OfficialBusinesState::Activation; });

    page = UIManager::Instance()->OpenPage<OfficialBusinessPage>(UIPageID::OfficialBusinessPage);
    Need(page, "official business's page");
    co_await Dialog(isSuccess ? config.OfficialBusiness_Dialog6_Success : config.OfficialBusiness_Dialog6_Fail);
    // A task that was done has left the list; the time left is shown on the next one, if any.
    if (const Ref<OfficialEventCell> next = page->GetFirstCell()) {
        TutorialMaskManager::Instance()->Show();
        TutorialMaskManager::Instance()->Emphasize(*PartOf<RectTransform>(*next, "Rewards/Timeout"));
    }
    co_await Dialog(config.OfficialBusiness_Dialog7);
    TutorialMaskManager::Instance()->Hide();
    EndGuide();
    AnalyticsUtil::OnGuide(8004, "新手引导-公务-引导结束");
}

void TutorialManager::OnOfficialBusinessSettlement(bool isSuccess) {
    if (IsGuideRunning(GuideId::OfficialBusiness))
        SetGuideStep(isSuccess ? GuideStep::OfficialBusiness_Success : GuideStep::OfficialBusiness_Fail);
}

Routine TutorialManager::RunGuide_SpotIt() {
    StartGuide(GuideId::SpotIt, GuideStep::SpotIt);
    DisableCameraInput(true);
    BlockGameRaycaster(true);
    const SpotItUi& ui = Need(LevelPage()->SpotItScreen(), "the spot-the-difference screen");
    std::vector<MaskedTip> tips;
    tips.push_back({ui.Bottom, ui.TutorialObj1, "OfficialBusiness_Spotlt_Guide1"});
    tips.push_back({ui.LevelUIObj, ui.TutorialObj2, "OfficialBusiness_Spotlt_Guide2"});
    tips.push_back({ui.TutorialTopLayer, ui.TutorialObj3, "OfficialBusiness_Spotlt_Guide3"});
    co_await MaskedTips(std::move(tips));
    TutorialTipManager::Instance()->Hide();
    EndGuide();
}

Routine TutorialManager::RunGuide_PlayCards() {
    StartGuide(GuideId::PlayCards, GuideStep::PlayCards);
    DisableCameraInput(true);
    BlockGameRaycaster(true);
    OfficialBusinessManager::Instance()->SetPauseGameLevel(true);
    const PlayCardsUi& ui = Need(LevelPage()->PlayCardsScreen(), "the card game's screen");
    std::vector<MaskedTip> tips;
    tips.push_back({PartOf<RectTransform>(ui, "PlayerCardsList"), PartOf<RectTransform>(ui, "Tutorial_TipPos1"),
                    "OfficialBusiness_PlayCards_Guide1"});
    tips.push_back({PartOf<RectTransform>(ui, "NpcCardsList"), PartOf<RectTransform>(ui, "Tutorial_TipPos2"),
                    "OfficialBusiness_PlayCards_Guide2"});
    tips.push_back({PartOf<RectTransform>(ui, "PlayerTurnBtnUi"), PartOf<RectTransform>(ui, "Tutorial_TipPos3"),
                    "OfficialBusiness_PlayCards_Guide3"});
    co_await MaskedTips(std::move(tips));
    co_await Tip(TipPoint(PartOf<RectTransform>(ui, "Tutorial_TipPos4")),
                 Loc::GetText("OfficialBusiness_PlayCards_Guide4"), Vec2(0), false);
    TutorialTipManager::Instance()->Hide();
    EndGuide();
    OfficialBusinessManager::Instance()->SetPauseGameLevel(false);
}

Routine TutorialManager::RunGuide_WhackMole(Vec3 holePos, Ref<Mole> mole) {
    StartGuide(GuideId::WhackMole, GuideStep::WhackMole);
    co_await Guid_WhackMole(holePos, mole);
    EndGuide();
}

// A mole that goes down or is hit before it stays is not explained; the next of its kind will be.
Routine TutorialManager::Guid_WhackMole(Vec3 holePos, Ref<Mole> mole) {
    const int kind = mole->Row().Id;
    _isExplainingMole = true;
    DisableCameraInput(true);
    BlockGameRaycaster(true);
    const int life = mole->Life();
    co_await Until([&] { return !mole || mole->Life() != life || mole->State == MoleState::Stay; });
    if (!mole || mole->Life() != life || mole->State != MoleState::Stay) {
        _isExplainingMole = false;
        DisableCameraInput(false);
        BlockGameRaycaster(false);
        co_return;
    }
    OfficialBusinessManager::Instance()->SetPauseGameLevel(true);
    Bounds bounds = Bounds::FromCenterSize(Vec3(holePos.x, holePos.y, holePos.z - 0.2f), Vec3(1.5f, 0.1f, 2.1f));
    // The mole stands out of its hole: the frame rises to the top of its head, so the one the tip tells of is inside.
    if (const std::optional<Bounds> body = RendererBounds(mole->Object()))
        bounds.max.y = std::max(bounds.max.y, body->max.y);
    TutorialMaskManager::Instance()->Show();
    const Ref<TutorialMaskArea> hole = TutorialMaskManager::Instance()->Emphasize(bounds);
    const Cfg::Gaolwick::Mole& row = mole->Row();
    const bool isTimed = row.RewardTime != 0;
    const std::string_view term = !isTimed             ? WhackMoleDefaultTipIdt
                                  : row.RewardTime > 0 ? WhackMoleAddTimeTipIdt
                                                       : WhackMoleRemoveTimeTipIdt;
    const int number = isTimed ? static_cast<int>(row.RewardTime) : row.Hp;
    const Rect area = Need(hole, "the mole's hole").RectTransform().ScreenRect();
    co_await Tip(Vec3(area.Center(), 0), Format(Loc::GetText(term), Loc::GetText(row.NameIdt), number),
                 Vec2(0, area.Size().y * 0.5f + 311), true);
    TutorialMaskManager::Instance()->Hide();
    TutorialTipManager::Instance()->Hide();
    _whackMoleGuideCompleted.insert(kind);
    _isExplainingMole = false;
    OfficialBusinessManager::Instance()->SetPauseGameLevel(false);
    DisableCameraInput(false);
    BlockGameRaycaster(false);
}

} // namespace Gaolwick
