/*
 * Fills the offline pop-up with earnings and times, and passes the player's choice on for
 * crediting. UpdateData writes the texts before the player chooses. The continue button reaches
 * Take at once, while the double button reaches it only through the reward callback of a video.
 * Both routes share _takenCount, which lets a late video find out that its earnings have gone.
 */
#include "game/commerce/pages/offline_popup.h"

#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/level/game_level_manager.h"

namespace Gaolwick {
namespace {

using Engine::ToText;

constexpr int kMostDaysSpelledOut = 2;

// With isPadded, 5 becomes "05" before the unit's text; the two are joined without a space.
std::string WithUnit(int count, const char* unitTerm, bool isPadded = false) {
    return ToText(count, isPadded ? "D2" : "") + Loc::GetText(unitTerm);
}

} // namespace

REGISTER_COMPONENT(OfflinePopup);

// Units that are zero are left out, but the seconds stay, so a span of zero still gives a text.
// One day, 0 hours, 5 minutes and 9 seconds shows the day, the 5 and the 9.
std::string OfflinePopup::GetOfflineTimeStr(Engine::TimeSpan away) {
    if (away.Days() >= kMostDaysSpelledOut)
        return Loc::GetModelText("time_overday", kMostDaysSpelledOut);
    std::string text;
    if (away.Days() > 0)
        text += WithUnit(away.Days(), "time_day") + " ";
    if (away.Hours() > 0)
        text += WithUnit(away.Hours(), "time_hour") + " ";
    if (away.Minutes() > 0)
        text += WithUnit(away.Minutes(), "time_minute") + " ";
    return text + WithUnit(away.Seconds(), "time_second");
}

// A unit is padded only when the one directly above it is shown: 65 minutes gives 1 and "05", but
// a day and 5 minutes gives 1 and "5". Zero minutes gives an empty text.
std::string OfflinePopup::GetMaxOfflineTimeStr(int minutes) {
    const auto span = Engine::TimeSpan::FromSeconds(minutes * 60.0);
    std::string text;
    if (span.Days() > 0)
        text += WithUnit(span.Days(), "time_day") + " ";
    if (span.Hours() > 0)
        text += WithUnit(span.Hours(), "time_hour", span.Days() > 0) + " ";
    if (span.Minutes() > 0)
        text += WithUnit(span.Minutes(), "time_minute", span.Hours() > 0);
    return text;
}

void OfflinePopup::OnLoad() {
    OnClick(_btnContinue, this, [this] { Take(false); });
    _btnDoubleReward->onAccept.Add(this, &OfflinePopup::OnBtnDoubleReward);
}

void OfflinePopup::OnOpenBefore() {
    AnalyticsUtil::QorVideo(VideoSceneId::offline, "show_button");
}

void OfflinePopup::OnCloseAfter() {
    UiSounds::Close();
}

void OfflinePopup::UpdateData(const OfflineEarningResult& earning) {
    SetUpTextInfoUnit();
    const bool isPassed = GameLevelManager::Instance()->IsCurrLevelPass();
    // The hint and the prestige row exclude each other: a passed level shows the hint, any other
    // the prestige.
    _textHint->SetActive(isPassed);
    _rectPrestigeUnit->SetActive(!isPassed);
    _textEarningMoney->SetText(ToText(earning.MoneyEarned));
    _textEarningPrestige->SetText(ToText(earning.PrestigeEarned));
    // Comes last, since the new texts and the switched rows change what the layout has to fit.
    Rectangle().RebuildLayout();
}

void OfflinePopup::SetUpTextInfoUnit() {
    const AccountManager& account = *AccountManager::Instance();
    const int paidMinutes = account.CurrentLevelInfo().OfflineMaxTimes;
    const Engine::TimeSpan away = GameLevelManager::Instance()->GetOfflineEarningTimeSpan();
    _textOfflineTotal->SetText(GetOfflineTimeStr(away));
    // Red means that part of the absence is beyond the paid limit. With a limit of 120 minutes,
    // 121 is red and exactly 120 still green.
    _textOfflineTotal->SetColor(away.TotalMinutes() > paidMinutes ? _textRedColor : _textGreenColor);
    _textValidOfflineTime->SetText(GetMaxOfflineTimeStr(paidMinutes));
    const auto* rank = TableManager::TbPrisonOfficerLevel().GetOrDefault(account.LastExitOfficerLevel());
    // If the table has no row for the rank held at the last exit, the present rank's name stands
    // in.
    _textDiscOfficerName->SetTerm((rank ? *rank : account.CurrentLevelInfo()).Name);
}

void OfflinePopup::OnBtnDoubleReward() {
    // The count is copied when the video is asked for. If it was 3 and the player presses continue
    // meanwhile, it is 4 when the reward arrives, and the callback does nothing.
    const auto onVideoReward = [this, takenBefore = _takenCount] {
        if (_takenCount == takenBefore)
            Take(true);
    };
    AdMgr::Instance()->ShowRewardVideo(VideoSceneId::offline, {this, onVideoReward});
}

void OfflinePopup::Take(bool isDouble) {
    // Raised before anything else, so that a video still running no longer matches.
    ++_takenCount;
    AudioManager::PlaySound(AudioConfig::Instance().OfflineClip);
    // Crediting starts the next pop-up, which may be this one again, so the closing comes first.
    Close();
    GameLevelManager::Instance()->ApplyOfflineReward(isDouble, _rectCoinIcon->ScreenCenter(),
                                                     _rectExpIcon->ScreenCenter());
}

} // namespace Gaolwick
