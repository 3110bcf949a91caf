/*
 * Wires the main page's court button. Each click asks afresh whether the court has been seen:
 * until then a hint bubble comes out for a while, and afterwards the same handler opens the list
 * of cases. The drums start at once or when the trial guide ends, and SetState swaps the two
 * looks.
 */
#include "game/features/trial/pages/trial_main_page_entry.h"

#include "engine/scene/registry.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/ui/ui_sounds.h"

namespace Gaolwick {

namespace {

/// How long the hint stays out, in real seconds.
constexpr float kHintSeconds = 2.5f;

} // namespace

// The button clicks like every other of the main page; before its guide it opens nothing.
void TrialMainPageEntry::Init() {
    _animHintBubble->Object().SetActive(false);
    GetComponent<Engine::Button>()->onClick.Add(this, [this] {
        UiSounds::Click();
        if (!Progress::HasSeenCourt()) {
            // A new tap ends the wait of the last one, so the full time counts again: taps at 0
            // and 2 seconds fold the bubble at 4.5, not at 2.5.
            _hint.Stop();
            _hint = Start(ShowHintBubble());
            return;
        }
        AnalyticsUtil::OnUIButtonClick("mainpage_case", true);
        TrialManager::Instance()->OpenCaseListPanel();
    });
    if (Progress::HasSeenCourt()) {
        StartDrums();
        return;
    }
    Messages::OnEndGuide.AddListener(this, [this](GuideId ended) {
        if (ended == GuideId::Trial)
            StartDrums();
    });
}

void TrialMainPageEntry::StartDrums() {
    // Both drums run whichever look is shown, so SetState has only objects to swap.
    _animDrumNormal->Play();
    _animDrumHell->Play();
}

Engine::Routine TrialMainPageEntry::ShowHintBubble() {
    _animHintBubble->Object().SetActive(true);
    _animHintBubble->Play();
    co_await Engine::RealSeconds(kHintSeconds);
    _animHintBubble->PlayBackward(false, {this, [this] { _animHintBubble->Object().SetActive(false); }});
}

void TrialMainPageEntry::SetState(bool isNormal) {
    _normalLook->SetActive(isNormal);
    _hellLook->SetActive(!isNormal);
}

REGISTER_COMPONENT(TrialMainPageEntry);

} // namespace Gaolwick
