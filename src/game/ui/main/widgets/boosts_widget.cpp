/*
 * Runs the main page's two boost buttons, double gain and allowance. SetUp wires them and sets
 * their first state, messages show or hide them later, and OnPageFrame keeps the double gain
 * countdown current.
 */
#include "game/ui/main/widgets/boosts_widget.h"

#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "game/framework/messages/hub_messages.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/level/economy/accelerate_manager.h"
#include "game/root/game_manager.h"

namespace Gaolwick {

using namespace Engine;

void BoostsWidget::SetUp() {
    // It first shows in the middle of play, and its pictures are among the slowest to paint.
    PaintAheadUnder(_allowanceButton->Object());
    OpenOnClick(_doubleGainButton, UIPageID::DoubleGainPanel, "mainpage_doubleincome");
    OpenOnClick(_allowanceButton, UIPageID::AllowancePanel, "mainpage_cash");
    Messages::OnAllowanceRefresh.AddListener(this, &BoostsWidget::OnAllowanceRefresh);
    // For a player who has not seen the opening, the button starts hidden, and this message
    // reveals it.
    Messages::OnMainPageAdShow.AddListener(this, [this] { Hub::SetShown(_doubleGainButton, true); });

    ShowAllowance(false);
    _doubleGainShinyEffect->SetShining(true);
    AccelerateManager::Instance()->ResetCountingHint();
    AccelerateManager::Instance()->StartCountingHint();
    Hub::SetShown(_doubleGainButton, Progress::HasSeenOpening());
}

void BoostsWidget::OnPageFrame() {
    // Read once, so that the picture and the countdown cannot disagree: at 0 the picture shows,
    // from 1 second on the time does.
    const int secondsLeft = AccelerateManager::Instance()->GetIntDoubleGainTimeLeft();
    _doubleGainTextImage->SetActive(secondsLeft <= 0);
    // The text's parent is switched, so whatever surrounds the time disappears with it.
    _doubleGainButtontext->Object().Parent()->SetActive(secondsLeft > 0);
    if (secondsLeft > 0)
        _doubleGainButtontext->SetText(UIManager::GetTimeString(secondsLeft));
}

void BoostsWidget::OnAllowanceRefresh(bool isShown) {
    if (isShown)
        _animAllowanceBtnIn->Play();
    ShowAllowance(isShown);
    // Tells the rest of the game about the button; ShowAllowance alone leaves this flag untouched.
    GameManager::Instance()->IsAllowanceShow = isShown;
}

void BoostsWidget::ShowAllowance(bool isShown) {
    SetVisibleInPlace(_allowanceButton->Object(), isShown);
}

REGISTER_COMPONENT(BoostsWidget);

} // namespace Gaolwick
