#include "game/prison/inmates/prisoners_fixture.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/root/cheats.h"

namespace Gaolwick {
namespace {

using ActorTrackingTest = PrisonersFixture;

TEST_F(ActorTrackingTest, APrisonerCarriesTheBuffsOfTheRoomsThatHeStandsInUntilHeIsGone) {
    // With more actors than one frame locates, his turn has to come round.
    Cheats::HireEveryone();
    const RoomInstanceManager& rooms = *RoomInstanceManager::Current();
    const Engine::Ref<RoomInstance> canteen = rooms.GetRoomInstanceByType(PrisonRoomType::Canteen, true);
    const Engine::Ref<RoomInstance> kitchen = rooms.GetRoomInstanceByType(PrisonRoomType::Kitchen, true);
    Engine::Ref<PrisonerController> prisoner = Admit();
    const auto standIn = [&](const RoomInstance& room) {
        for (int frame = 0; frame < 20; ++frame) {
            prisoner->Object().SetPosition(room.ArtInfo().SpawnPoint);
            game.Frame();
        }
    };
    const auto timesIn = [&](const RoomInstance& room) {
        return std::ranges::count(room.ActorsInRoom(), Engine::Ref<ActorController>(prisoner));
    };

    standIn(*canteen);
    EXPECT_EQ(timesIn(*canteen), 1);
    EXPECT_EQ(std::ranges::count(prisoner->ItemBuffList, canteen), 1);
    standIn(*kitchen);
    EXPECT_EQ(timesIn(*canteen), 0);
    EXPECT_EQ(timesIn(*kitchen), 1);
    EXPECT_EQ(std::ranges::count(prisoner->ItemBuffList, canteen), 0);

    Manager().DestroyPrisoner(*prisoner);
    game.Wait(0.5);
    EXPECT_EQ(timesIn(*kitchen), 0);

    // The next prisoner may be made of the same object, and is found in and out of the rooms as a stranger.
    prisoner = Admit();
    standIn(*kitchen);
    EXPECT_EQ(timesIn(*kitchen), 1);
    standIn(*canteen);
    EXPECT_EQ(timesIn(*kitchen), 0);
    EXPECT_EQ(timesIn(*canteen), 1);
    EXPECT_EQ(std::ranges::count(prisoner->ItemBuffList, kitchen), 0);
}

} // namespace
} // namespace Gaolwick
