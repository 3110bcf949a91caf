// The errands away from the prison's rooms: the sign-in, the online gifts, the shop's free goods, the jailers' draw,
// dispatch and the games of official business.
#include "dev/player/games.h"
#include "dev/player/hands.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "engine/ui/recycling_list.h"
#include "game/commerce/shop/pages/shop_panel.h"
#include "game/commerce/shop/shop_manager.h"
#include "game/commerce/timed_rewards/online_reward_manager.h"
#include "game/commerce/timed_rewards/seven_days_bonus_manager.h"
#include "game/features/dispatch/dispatch_config.h"
#include "game/features/dispatch/dispatch_manager.h"
#include "game/features/dispatch/hold_jailer_manager.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"

namespace Dev {
namespace {

using namespace Gaolwick;
using Engine::Format;

/// Shop row of the gems that are free once a day.
constexpr int kFreeGems = 201;
/// The most jailers in one team.
constexpr int kTeamSize = 4;

// A tap may land without effect, so the errands check the state of the game's managers through
// this before they note a success. It throws, which leaves whatever page is open as it is.
void Expect(bool holds, std::string_view errand) {
    if (!holds)
        throw Engine::Error(Format("The player could not {0}", errand));
}

/// Where the main button of that row's cell can be pressed; none while it is scrolled out of sight.
std::optional<Engine::Vec2> ShopButton(int rowId) {
    // The row id is compared on each call, because a scrolling list may show another row in the
    // same cell. An empty result tells `TakeFreeGems` to scroll on; it is not yet a failure.
    for (const Engine::Ref<Engine::SceneObject>& root : Engine::Scenes::Roots())
        for (const Engine::Ref<ShopItem>& cell : root->GetComponentsInChildren<ShopItem>())
            if (cell->ItemID() == rowId && cell->Object().IsActiveInHierarchy())
                if (const auto point = Engine::Inspect::PressPoint(cell->MainButton()->Object()))
                    return point;
    return std::nullopt;
}

} // namespace

bool Hands::SignIn() {
    if (!SevenDaysBonusManager::Instance()->HasAvailableBaseBonus())
        return false;
    // Read before the gift is taken, so that the note names the day that was due. The index counts
    // from zero: index 1 is noted as "signInDay2".
    const int count = SevenDaysBonusManager::Instance()->GetCurrProgressIndex() + 1;
    PressOnMainPage("SignInButton");
    Press("btnGet");
    ReturnToMainPage();
    Expect(!SevenDaysBonusManager::Instance()->HasAvailableBaseBonus(),
           Format("take the gift of sign-in day {0}", count));
    Note(Format("signInDay{0}", count));
    return true;
}

bool Hands::CollectOnlineReward() {
    OnlineRewardManager& online = *OnlineRewardManager::Instance();
    if (online.IsRewardGroupFinish() || !online.IsCurrRewardReady())
        return false;
    ReturnToMainPage();
    // The entry may be out of reach although a gift is ready. That counts as nothing done, and the
    // player can come back for it later.
    if (!TryPress("onlineRewardEntry"))
        return false;
    // Kept only to be compared by address after the press. The gift counts as taken when the
    // target has moved on or, after the last one, when the group is finished.
    const OnlineRewardData* gift = online.CurrTargetReward();
    Press("btnGetReward");
    ReturnToMainPage();
    Expect(online.IsRewardGroupFinish() || online.CurrTargetReward() != gift, "take an online gift");
    Note("onlineGift");
    if (online.IsRewardGroupFinish())
        Note("onlineGiftsAll");
    return true;
}

bool Hands::TakeFreeGems() {
    ShopManager& shop = *ShopManager::Instance();
    if (shop.GetShopRecordData(kFreeGems).PurchaseCount < 1)
        return false;
    const int gems = AccountManager::Instance()->Gem();
    PressOnMainPage("shopButton");
    _game.Until("ShopPanel");
    // The gems are further down the list: the player scrolls until he sees them.
    const auto list =
        UIManager::Instance()->GetPage<ShopPanel>(UIPageID::ShopPanel)->GetComponentInChildren<Engine::RecyclingList>();
    constexpr int kDrags = 12;
    std::optional<Engine::Vec2> point;
    // The list is searched before each drag, so gems already in view need no scrolling, and the
    // search ends as soon as the button can be pressed.
    for (int drag = 0; drag < kDrags && !(point = ShopButton(kFreeGems)); ++drag) {
        const Engine::Rect frame = list->Rectangle().ScreenRect();
        // A quarter of the list's height to either side of its centre, so one drag covers half of
        // it: 400 pixels on a frame of 800. Rows seen at one edge are then still in view after the
        // drag.
        const Engine::Vec2 reach{0, frame.Size().y * 0.25f};
        _game.Drag(frame.Center() - reach, frame.Center() + reach);
        _game.Wait(0.45);
    }
    Expect(point.has_value(), "find the free gems in the shop");
    PressAt(*point);
    ReturnToMainPage();
    Expect(AccountManager::Instance()->Gem() > gems, "take the free gems");
    Note("shopFreeGems");
    return true;
}

bool Hands::DrawJailer() {
    AccountManager& account = *AccountManager::Instance();
    if (!DispatchManager::Instance()->IsUnlocked() || account.Gem() < DispatchConfig::Instance().GachaGemCost)
        return false;
    // The balance before the draw. The check below wants exactly the price gone, so a draw that
    // cost nothing fails it as much as one that cost too much.
    const int gems = account.Gem();
    PressOnMainPage("holdJaierHandBookButton");
    Press("drawBtn");
    _game.Until("GachaPage");
    Press("Card1");
    Expect(account.Gem() == gems - DispatchConfig::Instance().GachaGemCost, "draw a card for ingots");
    ReturnToMainPage();
    Note("draw");
    return true;
}

int Hands::Dispatch() {
    DispatchManager& missions = *DispatchManager::Instance();
    if (!missions.IsUnlocked() || HoldJailerManager::Instance()->JailerDetailClassList().empty())
        return 0;
    PressOnMainPage("dispatchButton");
    _game.Until("DispatchPage");
    // Those that are back first: their jailers are then free again.
    for (const auto& record : std::vector(missions.Records())) {
        if (record->StageType != DispatchStageType::Completed)
            continue;
        Press(Format("Point{0}", record->AreaId));
        Press("getBtn");
        _game.Wait(1.5);
        Note(record->IsSpecialReward ? "dispatchSpecialReward" : "dispatchBack");
        if (_game.IsOpen("DispatchSpecialRewardPage")) {
            // Of the two rewards, the one without a video.
            Press("choiceA");
            // The video shows only after the choice is made. If the first choice leads to one, the
            // player closes it and takes the second.
            if (_game.Locate("getVideoReward")) {
                Press("closeRewardedVideo");
                Press("choiceB");
            }
        }
        // The way back closes whatever the reward has opened, so that the next point is pressed on
        // a freshly opened map.
        ReturnToMainPage();
        PressOnMainPage("dispatchButton");
        _game.Until("DispatchPage");
    }
    int sent = 0;
    // The records are copied again, so this pass sees the list as the collecting left it, and
    // changes to the manager's list during the loop do not disturb the iteration.
    for (const auto& record : std::vector(missions.Records())) {
        if (record->StageType != DispatchStageType::NotStarted)
            continue;
        // A point that cannot be pressed, or that opens no team page, ends the whole round instead
        // of being skipped; the teams already sent still count.
        if (!TryPress(Format("Point{0}", record->AreaId)) || !_game.IsOpen("DispatchHandlePage"))
            break;
        Press("Slot1");
        // The first cell goes by its bare name and the others by "#1" to "#3". `TryPress` lets the
        // team stay smaller when there are fewer than four jailers to pick.
        for (int place = 0; place < kTeamSize; ++place)
            TryPress(place == 0 ? std::string("HandleJailerCell") : Format("HandleJailerCell#{0}", place));
        TryPress("dispatchBtn");
        // The stage is read again after the press, and only a record that has really moved on to
        // dispatching is counted.
        if (record->StageType == DispatchStageType::Dispatching) {
            ++sent;
            Note("dispatch");
        }
        // A team too weak stays at home.
        if (_game.IsOpen("DispatchHandlePage"))
            TryPress("closeBtn");
    }
    ReturnToMainPage();
    return sent;
}

// `ReturnToMainPage` calls this and starts its loop over when it returns true. It must therefore
// not call that method itself: with the game still running, the two would call each other without
// end.
bool Hands::PlayGame() {
    if (!RunningGame() && !OfficialBusinessManager::Instance()->IsProcessing())
        return false;
    // The level is put up a few frames after the game is entered.
    _game.WaitUntil([] { return RunningGame() || !OfficialBusinessManager::Instance()->IsProcessing(); },
                    "the game's level", 10);
    // Asked before playing, since the level is gone afterwards. If processing ended without a
    // level, the kind is empty and the note reads "gameUnknown".
    const std::optional<OfficialEventType> kind = RunningGame();
    const bool isWon = PlayOfficialGame(_game, [this](const std::string& what) { Note(what); });
    const std::string name = "game" + (kind ? Engine::EnumName(*kind) : std::string("Unknown"));
    Note(name);
    if (isWon)
        Note(name + "Won");
    return true;
}

} // namespace Dev
