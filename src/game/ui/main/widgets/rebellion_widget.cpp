/*
 * Shows and hides the parts of the alarm as messages about a rebellion arrive, and changes the
 * music when one starts and when it ends. SetUp hides everything and subscribes; after that each
 * message picks one Look, from which Show sets all three parts. Only the countdown needs work on
 * every frame, where the bar is read anew from the rebellion's context.
 */
#include "game/ui/main/widgets/rebellion_widget.h"

#include "engine/scene/registry.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/rebellion/rebellion_config.h"

namespace Gaolwick {

using namespace Engine;

void RebellionWidget::SetUp() {
    Show(Look::None);
    Messages::OnStartRebellion.AddListener(this, &RebellionWidget::OnGathering);
    Messages::OnStartRebellionCountdown.AddListener(this, &RebellionWidget::OnCountdown);
    Messages::OnRebellionSettlement.AddListener(this, &RebellionWidget::OnEnd);
    Messages::OnEndRebellion.AddListener(this, &RebellionWidget::OnEnd);
    // A rebellion stays behind with its prison.
    Messages::OnGameLevelEnter.AddListener(this, [this] { Show(Look::None); });
}

void RebellionWidget::OnPageFrame() {
    const RebellionContext& rebellion = PrisonerManager::Current()->RebellionContext();
    // The fill is a share of the full duration: 15 left of 60 gives a bar a quarter full. In other
    // stages the bar is left as it was.
    if (rebellion.Stage() == RebellionStage::Countdown)
        _rebellionCountDownProgress->SetFillAmount(rebellion.Countdown() /
                                                   RebellionConfig::Instance().RebellionDuration);
}

void RebellionWidget::Show(Look look) {
    _rebellionTipsUi->SetActive(look == Look::Gathering);
    _rebellionCountDownUi->SetActive(look == Look::Countdown);
    _rebellionFullScreenEffect->SetActive(look == Look::Countdown);
}

void RebellionWidget::OnGathering() {
    Show(Look::Gathering);
    AudioManager::PlayMusic(AudioConfig::Instance().RebellionBGM);
}

void RebellionWidget::OnCountdown() {
    Show(Look::Countdown);
    // Full from the start, so that the fill of an earlier countdown does not show until the next
    // frame.
    _rebellionCountDownProgress->SetFillAmount(1);
}

void RebellionWidget::OnEnd() {
    Show(Look::None);
    AudioManager::PlayMusic(AudioConfig::Instance().GetRandomMusic());
}

REGISTER_COMPONENT(RebellionWidget);

} // namespace Gaolwick
