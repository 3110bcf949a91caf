/*
 * Keeps the current fight and shows a sign for it, with a countdown that turns urgent near its
 * end. The start of a fight stores its context, and the penalty guide then brings up the sign.
 * Waiting swaps the picture and reveals the timer, processing hides the sign, and the end of the
 * fight also drops the context. The frame hook and the tap both read that shared context and do
 * nothing without it.
 */
#include "game/ui/main/widgets/fight_tip_widget.h"

#include "engine/scene/registry.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/inmates/fights/fight_context.h"
#include "game/ui/main/hub_rules.h"

namespace Gaolwick {

using namespace Engine;

void FightTipWidget::SetUp() {
    _btnFightTips->onClick.Add(this, &FightTipWidget::FocusFight);
    Hub::SetShown(_btnFightTips, false);
    _fightUrgentTipsImage->SetActive(false);
    Messages::OnStartFight.AddListener(
        this, [this](std::shared_ptr<FightContext> fight) { _fightContext = std::move(fight); });
    Messages::OnStartWaitProcessFight.AddListener(this, &FightTipWidget::ShowWaiting);
    Messages::OnStartProcessFight.AddListener(this, [this] { Hub::SetShown(_btnFightTips, false); });
    Messages::OnEndFight.AddListener(this, &FightTipWidget::OnEndFight);
    Messages::OnStartGuide.AddListener(this, [this](GuideId guide) {
        if (guide == GuideId::Penalty)
            ShowFighting();
    });
}

// Only the penalty guide's fight has a jailer sent to it, and so a sign that waits for the player.
void FightTipWidget::ShowFighting() {
    // The fight must have started before the guide does, as the sign has nothing to point to
    // otherwise.
    if (!_fightContext)
        return;
    _imgFightFighting->SetActive(true);
    _imgFightPunishing->SetActive(false);
    _fightWaitTimeUi->SetActive(false);
    _fightUrgentTipsImage->SetActive(false);
    // Cleared so that the hurry animation can start again for this fight.
    _isFightHurryAnimPlaying = false;
    Hub::SetShown(_btnFightTips, true);
    _animFightTipsBrust->Play();
}

void FightTipWidget::OnPageFrame() {
    // Empty both without a fight and while the fight has no countdown running.
    const std::optional<float> secondsLeft = _fightContext ? _fightContext->RemainingFightProcessTime : std::nullopt;
    if (!secondsLeft)
        return;
    // The cast drops the fraction: 10.4 seconds are shown as 10, yet with a limit of 10 they are
    // not urgent.
    _fightWaitTimeText->SetText(HubRules::Sexagesimal(static_cast<int>(*secondsLeft)));
    if (*secondsLeft > _showFightUrgentTipsTime)
        return;
    _fightUrgentTipsImage->SetActive(true);
    // The exchange returns the old flag, so the switch from calm to hurried breathing happens once
    // and not in each frame.
    if (!std::exchange(_isFightHurryAnimPlaying, true)) {
        _animFightTipsBreath->ResetToInitialState();
        _animFightTipsBreathHurry->Play();
    }
}

void FightTipWidget::FocusFight() {
    UiSounds::Click();
    if (_fightContext)
        _fightContext->OnWaitProcessFightTipsClick();
}

// Changes the sign's parts but not the button's visibility, so a fight outside the penalty guide
// stays without a sign.
void FightTipWidget::ShowWaiting() {
    _imgFightFighting->SetActive(false);
    _imgFightPunishing->SetActive(true);
    _animFightTipsBrust->Play();
    _fightWaitTimeUi->SetActive(true);
}

void FightTipWidget::OnEndFight() {
    Hub::SetShown(_btnFightTips, false);
    _fightContext.reset();
}

REGISTER_COMPONENT(FightTipWidget);

} // namespace Gaolwick
