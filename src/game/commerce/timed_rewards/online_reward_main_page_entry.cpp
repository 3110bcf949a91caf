/*
 * Keeps the online reward button in step with the reward chain. While enabled it listens to the
 * manager's count of seconds, and every path ends in one redraw: the listener for a counted
 * second, and a direct call on enabling, because the manager sends no count while a reward waits
 * to be claimed. Nothing is counted here; the redraw asks the manager whether the current reward
 * is ready.
 */
#include "game/commerce/timed_rewards/online_reward_main_page_entry.h"

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/motion/animation_sequence.h"
#include "engine/scene/registry.h"
#include "game/commerce/timed_rewards/online_reward_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(OnlineRewardMainPageEntry);

// The product is taken in 64 bits, and an unlock time already passed gives zero: 5 minutes with
// 290 seconds counted gives 00:10, with 400 counted 00:00.
std::string OnlineRewardCountdown(int unlockMinutes, int seconds) {
    const TimeSpan left = TimeSpan::FromSeconds(std::max<std::int64_t>(0, std::int64_t{unlockMinutes} * 60 - seconds));
    return Format("{0:D2}:{1:D2}", left.Minutes(), left.Seconds());
}

void OnlineRewardMainPageEntry::OnCreate() {
    _btnOnlineReward->onClick.Add(this, [] {
        UiSounds::Click();
        UIManager::Instance()->OpenPage(UIPageID::OnlineRewardPage);
    });
}

void OnlineRewardMainPageEntry::OnEnable() {
    OnlineRewardManager::Instance()->AddOnlineTimeListener({this, &OnlineRewardMainPageEntry::OnTimeChanged});
    RefreshData();
}

void OnlineRewardMainPageEntry::OnDisable() {
    if (const auto chain = OnlineRewardManager::Instance())
        chain->RemoveOnlineTimeListener({this, &OnlineRewardMainPageEntry::OnTimeChanged});
}

void OnlineRewardMainPageEntry::RefreshData() {
    OnTimeChanged(OnlineRewardManager::Instance()->VaildOnlineSeconds());
}

void OnlineRewardMainPageEntry::OnTimeChanged(int seconds) {
    OnlineRewardManager& chain = *OnlineRewardManager::Instance();
    const bool isReady = chain.IsCurrRewardReady();
    _objBlinkEffect->SetActive(isReady);
    _objReadyHintUnit->SetActive(isReady);
    _objTimeRemainUnit->SetActive(!isReady);
    if (isReady) {
        // A running animation is left alone, so a repeated redraw does not start it over.
        if (!_animArmSwing->IsPlaying())
            _animArmSwing->PlayForward();
        if (!_animBreath->IsPlaying())
            _animBreath->PlayForward();
        return;
    }
    if (const OnlineRewardData* reward = chain.CurrTargetReward())
        _textTimeRemain->SetText(OnlineRewardCountdown(reward->UnlockRewardMinutes, seconds));
    for (const Ref<AnimationSequence>& anim : {_animArmSwing, _animBreath}) {
        anim->Pause();
        anim->ResetToInitialState();
    }
}

} // namespace Gaolwick
