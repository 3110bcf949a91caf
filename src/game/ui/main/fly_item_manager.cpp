/*
 * Turns a reward into a flight: it picks the number of icons, takes them from a pool, sets them at
 * the source and sends them to a landing point. The icons of one reward share a counter, and the
 * last to land plays the sound, sends OnFlyDone and runs the caller's callback. Exp goes another
 * way, through one of two spark effects and without a counter. The pool is made in Init, which has
 * to run before the first icon flies.
 */
#include "game/ui/main/fly_item_manager.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/hub_messages.h"
#include "game/framework/ui/screen_areas.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/ui/main/fly_item.h"

namespace Gaolwick {

using namespace Engine;

namespace {

constexpr int kIconsMadeAhead = 9;

/// What the icons of one reward share.
struct Flight {
    int iconsLeft;
    FlyItemType type;
    bool playAudio;
    Callback<> onFlyDone;

    void OnIconLanded() {
        if (--iconsLeft != 0)
            return;
        const bool isGem = type == FlyItemType::Gem;
        if (playAudio)
            AudioManager::PlaySound(isGem ? AudioConfig::Instance().GetGold : AudioConfig::Instance().GetMoney);
        Messages::OnFlyDone.Broadcast(isGem ? "Gem" : "Cash");
        onFlyDone();
    }
};

/// Looks a landing point up on the top bar unless it is known already.
bool FindTarget(Ref<SceneObject>& target, FlyItemTarget::Index index) {
    // The reference is to the manager's own field, so a point found once is kept, and later
    // flights no longer need the bar to be open.
    if (!target)
        if (const Ref<UIPage> bar = UIManager::Instance()->GetPage(UIPageID::MainInfoBarPage))
            target = bar->Object().GetComponent<FlyItemTarget>()->Targets.at(index);
    return static_cast<bool>(target);
}

void Place(SceneObject& object, Vec2 source, bool isLocal) {
    if (isLocal)
        object.SetLocalPosition(Vec3(source, 0));
    else
        object.SetPosition(Vec3(source, 0));
}

} // namespace

void FlyItemManager::Init() {
    _itemPool = Pool({.name = "FlyItem",
                      .singlePoolPrefab = _flyItemPrefab,
                      .multiPoolPrefabs = {},
                      .size = kIconsMadeAhead,
                      .objectsContainer = &Object()});
}

void FlyItemManager::OnEnterGameLevelPre() {
    // Init names this object as the pool's container, so the search through its children reaches
    // the icons.
    for (const Ref<FlyItem>& icon : Object().GetComponentsInChildren<FlyItem>())
        icon->Hide();
}

void FlyItemManager::FlyFromScreenPoint(FlyItemType type, Vec2 source, int rewardNumber, Callback<> onFlyDone,
                                        bool playAudio, bool isLocal) {
    const bool isGem = type == FlyItemType::Gem;
    Ref<SceneObject>& target = isGem ? _gemTarget : _cashTarget;
    if (FindTarget(target, isGem ? FlyItemTarget::kGem : FlyItemTarget::kCash))
        FlyFromScreenPoint(type, source, rewardNumber, std::move(onFlyDone), Vec2(target->Position()), playAudio,
                           isLocal);
}

void FlyItemManager::FlyFromScreenPoint(FlyItemType type, Vec2 source, int rewardNumber, Callback<> onFlyDone,
                                        Vec2 target, bool playAudio, bool isLocal) {
    // At least 5, so the shared counter starts above zero and the last landing brings it there.
    const int count = GetFlyItemCountByRewardNumber(type, rewardNumber);
    const auto flight = std::make_shared<Flight>(Flight{count, type, playAudio, std::move(onFlyDone)});
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> icon = _itemPool.GetPooledObject();
        // Placed before Fly, which takes the icon's present position as its start.
        Place(*icon, source, isLocal);
        icon->GetComponent<FlyItem>()->Fly(type, target, {this, [flight] { flight->OnIconLanded(); }});
    }
}

void FlyItemManager::FlyFromWorldPos(FlyItemType type, Vec3 source, int rewardNumber, Callback<> onFlyDone) {
    FlyFromScreenPoint(type, Vec2(source), rewardNumber, std::move(onFlyDone));
}

void FlyItemManager::FlyExpScreenPoint(GainExpEffectType type, Vec2 source, int, Callback<> onFlyDone, bool playAudio,
                                       bool isLocal) {
    if (!FindTarget(_expTarget, FlyItemTarget::kExp))
        return;
    // Unlike an icon flight, this one sounds at the start.
    if (playAudio)
        AudioManager::PlaySound(AudioConfig::Instance().GetExp);
    ExpGainEffect& effect = type == GainExpEffectType::Strong ? *_expGainEffectBig : *_expGainEffectSmall;
    Place(effect.Object(), source, isLocal);
    effect.Play(_expTarget->Position(), std::move(onFlyDone));
}

// The first call in a frame swaps in the new frame number, finds the old one different and asks
// the pages again; further calls in that frame reuse the answer. If frame 99 was the last to ask,
// the first call at frame 100 gets 99 back and the second gets 100.
std::vector<Rect> FlyItemManager::AreasToSpare(Vec2 start, Vec2 end) {
    // Icons of several flights ask in one frame; pages may open or close between frames.
    if (std::exchange(_shownAreasFrame, Time::Frame()) != Time::Frame()) {
        constexpr UIPageID kTopBar[] = {UIPageID::MainInfoBarPage};
        _shownAreas = ScreenAreas::TakenByPages(kTopBar);
    }
    // A copy, because what is dropped from it depends on this flight's ends. An area that holds
    // either end is dropped whole.
    std::vector<Rect> areas = _shownAreas;
    std::erase_if(areas, [&](const Rect& area) { return area.Contains(start) || area.Contains(end); });
    return areas;
}

int FlyItemManager::GetFlyItemCountByRewardNumber(FlyItemType type, int rewardNumber) {
    const bool isGem = type == FlyItemType::Gem;
    const int smallReward = isGem ? 20 : 1500;
    const int mediumReward = isGem ? 90 : 3000;
    // The bounds belong to the lower step: 20 gems give 5 icons, 21 give 10 and 91 give 20; for
    // cash the steps lie at 1500 and 3000. Zero and negative amounts also give 5.
    if (rewardNumber <= smallReward)
        return 5;
    return rewardNumber <= mediumReward ? 10 : 20;
}

void FlyItemManager::AnnounceCash() {
    // Read when called, so as a landing callback it sends the balance of that moment and not the
    // one at take-off.
    Messages::OnCashUpdate.Broadcast(AccountManager::Instance()->CurrLevelCash());
}

void FlyItemManager::AnnounceGems() {
    Messages::OnGemUpdate.Broadcast(AccountManager::Instance()->Gem());
}

void FlyItemManager::AnnounceExp() {
    Messages::OnExpUpdate.Broadcast();
}

REGISTER_COMPONENT(FlyItemManager);

} // namespace Gaolwick
