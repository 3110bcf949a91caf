/*
 * Turns one reward of an officer level into icon, title and description, and runs the bubble that
 * a tap opens. The tap broadcasts a message to which each cell listens from OnCreate on, and a
 * cell whose bubble is up closes it. Two tweens carry the state: _showing while the bubble fades
 * in and stays, _closing while it fades out.
 */
#include "game/ui/main/pages/officer/officer_reward_cell_view.h"

#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/hub_messages.h"

namespace Gaolwick {

REGISTER_COMPONENT(OfficerRewardCellView);

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kStaySeconds = 2;

std::string PercentGain(float share) {
    // A share of 0.125 becomes +12.5; the percent sign is not added here.
    return "+" + Engine::ToText(share * 100, "0.###");
}

} // namespace

std::string OfficerRewardValue(const PrisonOfficerLevelInfo& level, OfficerRewardType type, int mapId) {
    switch (type) {
    case OfficerRewardType::UnlockMap:
        return mapId == -1 ? "" : Loc::GetText(TableManager::TbPrisonLevel().GetById(mapId).Name);
    case OfficerRewardType::Cash:
        return std::to_string(level.Cash);
    case OfficerRewardType::CashIncrease:
        return PercentGain(level.CashIncomeIncrease);
    case OfficerRewardType::OfflineTImes:
        return std::to_string(level.OfflineMaxTimes);
    case OfficerRewardType::TiralTimes:
        return std::to_string(level.JudgmentDailyFreeTimes);
    case OfficerRewardType::TrialExpIncrease:
        // This value is a factor, not a share, so 1 is taken off first: 1.25 gives +25.
        return PercentGain(level.GeneralcaseRewardExp - 1);
    case OfficerRewardType::Gem:
        return std::to_string(level.Gem);
    default:
        return {};
    }
}

void OfficerRewardCellView::SetData(const PrisonOfficerLevelInfo& level, OfficerRewardType type, bool isLocked,
                                    int mapId) {
    // A cell can be filled again while its bubble is up. Both tweens are stopped before the alpha
    // is set, or they would go on changing it.
    _showing.Kill();
    _closing.Kill();
    _infoCanvasGroup->SetAlpha(0);

    const auto& effects = TableManager::TbPrisonOfficerLevelEffect().DataList();
    const auto effect = std::ranges::find(effects, type, &PrisonOfficerLevelEffectInfo::RewardType);
    if (effect == effects.end())
        return;

    const std::string value = OfficerRewardValue(level, type, mapId);
    // Only cash and gems put their amount on the button; for the other types the value appears in
    // the description alone.
    _buttonText->SetText(type == OfficerRewardType::Cash || type == OfficerRewardType::Gem ? value : "");
    _greyMask->SetActive(isLocked);
    _titleText->SetTerm(effect->Name);
    _infoText->SetText(Loc::GetModelText(effect->Desc, value));
    _mainImage->AsyncSetSprite(effect->Icon);
}

void OfficerRewardCellView::OnCreate() {
    _mainButton->onClick.Add(this, &OfficerRewardCellView::OnMainButtonPressed);
    Messages::OnOfficerCellInfoShow.AddListener(this, [this] {
        if (_showing.IsActive())
            CloseInfo();
    });
}

void OfficerRewardCellView::OnMainButtonPressed() {
    // Taps are ignored for as long as the bubble is seen, which is 0.3 + 2 + 0.3 = 2.6 seconds
    // when nothing cuts it short.
    if (_showing.IsActive() || _closing.IsActive())
        return;
    // Must go out before _showing is set: this cell hears the message too, and would close the
    // bubble it is just opening.
    Messages::OnOfficerCellInfoShow.Broadcast();
    _showing = Engine::Tweens::Sequence(this)
                   .Append(Engine::Tweens::Fade(_infoCanvasGroup->Object(), 1, kFadeSeconds))
                   .AppendInterval(kStaySeconds)
                   .SetRealTime()
                   .OnComplete(this, &OfficerRewardCellView::CloseInfo);
}

void OfficerRewardCellView::CloseInfo() {
    // When another cell's tap leads here, the sequence is still running. Left alive, it would work
    // against the fade out and call CloseInfo a second time at its end.
    _showing.Kill();
    _closing = Engine::Tweens::Fade(_infoCanvasGroup->Object(), 0, kFadeSeconds).SetRealTime();
}

} // namespace Gaolwick
