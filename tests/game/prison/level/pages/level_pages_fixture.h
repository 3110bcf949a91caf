// For tests that touch the pages of rooms and boosts.
#pragma once

#include "game/framework/account/account_manager.h"
#include "game/game_test.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

namespace Gaolwick {

class LevelPagesFixture : public GameTest {
protected:
    static constexpr int kLaundry = 210104;
    static constexpr int kStorehouse = 210112;
    static constexpr int kFirstCell = 210501;
    static constexpr int kSecondCell = 210502;
    static constexpr int kThirdCell = 210503;

    static AccountManager& Account() { return *AccountManager::Instance(); }
    static int Cash() { return Account().CurrLevelCash(); }
    static RoomInstance& Room(int id) { return *RoomInstanceManager::Current()->GetRoomInstance(id); }
    static ItemInstance& BedOf(int cellId) { return *Room(cellId).ItemInstanceList().front(); }

    /// Waits for the control to come within reach, as a player would.
    void Tap(const std::string& name) {
        game.WaitUntil([&] { return game.Locate(name).has_value(); }, name, 30);
        game.Wait(0.4);
        game.Tap(name);
    }

    /// Presses the video button within that object, once there is a video.
    void StartVideo(const std::string& offer) {
        game.Wait(0.4);
        game.WaitUntil([&] { return game.Locate(offer + "/adButton").has_value(); }, "a video at " + offer, 30);
        game.Tap(offer + "/adButton");
    }

    void WatchVideo(const std::string& offer) {
        StartVideo(offer);
        Tap("getVideoReward");
    }
};

} // namespace Gaolwick
