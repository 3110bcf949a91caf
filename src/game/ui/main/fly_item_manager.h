// Shows a reward flying to its counter on the top bar. It is only a show: the caller changes the account first, and in
// the callback tells the counter to roll.
//
//     FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Cash, button->Rectangle().ScreenCenter(), amount,
//                                                    &FlyItemManager::AnnounceCash);
//
// Until a flight of its kind has found the top bar open, a call made while it is closed does nothing and never calls
// back.
#pragma once

#include "engine/core/callback.h"
#include "game/framework/pools/pool.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

class ExpGainEffect;

DESCRIBED_ENUM(FlyItemType, Cash, Gem);
enum class GainExpEffectType { Weak, Strong };

class FlyItemManager : public Singleton<FlyItemManager> {
public:
    void Init();
    /// Hides the icons that are under way. Their flights still end and call back.
    void OnEnterGameLevelPre();

    /// The source is a screen pixel, or with `isLocal` an offset from the middle of the screen in design units. The
    /// amount only decides how many icons fly.
    void FlyFromScreenPoint(FlyItemType type, Engine::Vec2 source, int rewardNumber, Engine::Callback<> onFlyDone = {},
                            bool playAudio = true, bool isLocal = false);
    /// The same, to a screen pixel of the caller's choice.
    void FlyFromScreenPoint(FlyItemType type, Engine::Vec2 source, int rewardNumber, Engine::Callback<> onFlyDone,
                            Engine::Vec2 target, bool playAudio = true, bool isLocal = false);
    /// From the world position of an object on a screen canvas.
    void FlyFromWorldPos(FlyItemType type, Engine::Vec3 source, int rewardNumber, Engine::Callback<> onFlyDone = {});
    /// A trail of sparks to the rank bar.
    void FlyExpScreenPoint(GainExpEffectType type, Engine::Vec2 source, int howManyExpGet,
                           Engine::Callback<> onFlyDone = {}, bool playAudio = true, bool isLocal = false);

    static int GetFlyItemCountByRewardNumber(FlyItemType type, int rewardNumber);

    /// Where the open pages show, at this frame, what a flight from `start` to `end` must not cover, in screen pixels:
    /// all but the top bar, where most flights land, and what lies under either end, where the player looks.
    std::vector<Engine::Rect> AreasToSpare(Engine::Vec2 start, Engine::Vec2 end);

    /// The usual callbacks: they send the account's present value to the top bar.
    static void AnnounceCash();
    static void AnnounceGems();
    static void AnnounceExp();

private:
    Engine::Template _flyItemPrefab;
    Engine::Ref<ExpGainEffect> _expGainEffectSmall;
    Engine::Ref<ExpGainEffect> _expGainEffectBig;

    Engine::Ref<Engine::SceneObject> _cashTarget;
    Engine::Ref<Engine::SceneObject> _gemTarget;
    Engine::Ref<Engine::SceneObject> _expTarget;
    Pool _itemPool;
    std::vector<Engine::Rect> _shownAreas;
    std::int64_t _shownAreasFrame = -1;

    FIELDS(_flyItemPrefab, _expGainEffectSmall, _expGainEffectBig)
};

} // namespace Gaolwick
