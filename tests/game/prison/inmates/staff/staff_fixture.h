// The first prison at the top speed, with short ways to its staff and a check of everything that they book.
#pragma once

#include "game/prison/actors/interactions/interaction_fixed_garbage.h"
#include "game/prison/actors/service/clean_clothes_point.h"
#include "game/prison/inmates/prisoners_fixture.h"
#include "game/prison/inmates/staff/cook_manager.h"
#include "game/prison/inmates/staff/doctor_manager.h"
#include "game/prison/inmates/staff/factotum_manager.h"
#include "game/prison/inmates/staff/jailer_manager.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/root/cheats.h"

namespace Gaolwick {

// Base for the tests of staff and of those who build on it. The helpers fall into three groups:
// access to the current managers, set-up of cash, rooms and prisoners, and checks that nothing is
// still booked.
class StaffFixture : public PrisonersFixture {
protected:
    // Covers the hires in tests that are not about money, so a refusal there has some other
    // reason.
    static constexpr int kFortune = 10'000'000;

    // Like its neighbours it asks for the current manager on every call, so it stays right after
    // another prison is entered or the game restarts. A reference kept across either may not.
    static JailerManager& Jailers() { return *JailerManager::Current(); }
    static CookManager& Cooks() { return *CookManager::Current(); }
    static DoctorManager& Doctors() { return *DoctorManager::Current(); }
    static FactotumManager& Cleaners() { return *FactotumManager::Current(); }
    static void SetCash(int cash) { AccountManager::Instance()->SetCurrLevelCash(cash); }

    // The result is dereferenced at once, so the prison must have a room of this type.
    static RoomInstance& Room(PrisonRoomType type) {
        return *RoomInstanceManager::Current()->GetRoomInstanceByType(type, false);
    }

    // The cash is set last, so it is exactly kFortune whatever the building did to it.
    static void BuildEverything() {
        Cheats::BuildEverything();
        SetCash(kFortune);
    }

    static void AdmitSeveral(int count) {
        for (int i = 0; i < count; ++i)
            Admit();
    }

    // Stops when no further dismissal is allowed, which for jailers leaves one in place.
    static void DismissAll(StaffService& staff) {
        while (staff.CanLayoff())
            staff.Layoff();
    }

    // Looks for reserved, promised and carried portions, but not at the food in stock, which may
    // rightly remain. It also expects no cook in a canteen or at a window, so it belongs after a
    // dismissal or a finished meal.
    static void ExpectNoFoodBooked() {
        EXPECT_EQ(Cooks().ReservationDelivererFoodCount, 0);
        for (const auto& canteen : Cooks().AllCanteenState()) {
            EXPECT_EQ(canteen->PreFoodCount, 0);
            EXPECT_EQ(canteen->DelivererFoodCount, 0);
            EXPECT_TRUE(canteen->AllCook().empty());
            for (const auto& window : canteen->AllDiningWindow)
                EXPECT_TRUE(window->WorkActor().empty());
        }
    }

    static void ExpectNoChoresBooked() {
        // A prison may have no laundry yet, and then there is nothing to book in it.
        if (const LaundryInfo* laundry = Cleaners().Laundry()) {
            EXPECT_EQ(laundry->ClothesPoint->BookingCount(), 0);
            EXPECT_EQ(laundry->ClothesPoint->DeliveryCount(), 0);
        }
        for (const auto& [roomId, bathhouse] : Cleaners().AllBathhouse())
            EXPECT_EQ(bathhouse.ClothesPoint->DeliveryCount(), 0);
        for (const auto& room : RoomInstanceManager::Current()->RoomInstanceList())
            for (const auto& spot : Cleaners().GetRoomFactotumInfo(*room).AllGarbage)
                EXPECT_FALSE(spot->Lock);
    }

    // The limit of 40 is shared by all short waits; a test that needs longer calls WaitUntil
    // itself.
    void Until(const std::function<bool()>& condition, std::string_view what) { game.WaitUntil(condition, what, 40); }

    // The actor is held by reference during the wait, so he must outlive it. Only the exact
    // animation name counts.
    void UntilPlays(const ActorController& actor, std::string_view anim) {
        Until([&] { return actor.CurrentAnim() == anim; }, "somebody to play " + std::string(anim));
    }
};

} // namespace Gaolwick
