/*
 * Checks the canteen's accounts: which cook stands at which window, and how food moves from the
 * kitchen's stock through a cook's hands to the diners. A load is reserved, taken and then
 * delivered or cancelled, and each step shifts counts kept in CookManager and CanteenState.
 */
#include "game/game_test.h"
#include "game/prison/actors/cook/cook_controller.h"
#include "game/prison/actors/interactions/interaction_fixed.h"
#include "game/prison/actors/service/canteen_state.h"
#include "game/prison/inmates/staff/cook_manager.h"

#include "engine/assets/assets.h"

namespace Gaolwick {
namespace {

using namespace Engine;

class CanteenStateTest : public GameTest {
protected:
    static CookController& NewCook() { return *SceneObject::Create("Cook")->AddComponent<CookController>(); }

    Ref<InteractionFixed> AddWindow(const std::string& places) {
        // The number keeps the names of the provided templates apart. Each dot in `places` adds
        // one place to use and one to work.
        const std::string name = "TestWindow" + std::to_string(canteen.AllDiningWindow.size());
        Assets::Provide(name + ".xml", "<InteractionFixed name='A' points='" + places + "' workPoints='" + places +
                                           "' effects='[{}]' workEffects='[{}]' waitEffects='[{}]'/>");
        return canteen.AllDiningWindow.emplace_back(Instantiate(name)->GetComponent<InteractionFixed>());
    }

    CanteenState canteen;
};

TEST_F(CanteenStateTest, WindowsFillInOrderAndALeaverFreesHisOwn) {
    const Ref<InteractionFixed> wide = AddWindow(". .");
    const Ref<InteractionFixed> narrow = AddWindow(".");
    CookController& leaver = NewCook();
    // The wide window takes two cooks before the narrow one gets its first; a fourth finds no
    // place and is not enrolled, which leaves AllCook at 3.
    EXPECT_EQ(canteen.RequestIdleWork(leaver), wide);
    EXPECT_EQ(canteen.RequestIdleWork(NewCook()), wide);
    EXPECT_EQ(canteen.RequestIdleWork(NewCook()), narrow);
    EXPECT_FALSE(canteen.RequestIdleWork(NewCook()));

    canteen.DelivererFoodCancel(leaver);
    EXPECT_EQ(canteen.RequestIdleWork(NewCook()), wide);
    EXPECT_EQ(canteen.AllCook().size(), 3u);
}

TEST_F(CanteenStateTest, ALoadIsWhatIsNeededAndFreeAndOnlyACarriedOneIsLost) {
    CookManager& kitchens = *CookManager::Current();
    kitchens.FoodCount = 10;
    kitchens.ReservationDelivererFoodCount = 2;
    canteen.ExpectedDiners.resize(12);
    canteen.FoodCount = 3;
    canteen.DelivererFoodCount = 4;
    CookController& cook = NewCook();
    const auto accounts = [&] {
        return std::vector{kitchens.FoodCount, kitchens.ReservationDelivererFoodCount, canteen.DelivererFoodCount,
                           canteen.FoodCount};
    };

    // Needed are 12 - 3 - 4 = 5, and the kitchen has 10 - 2 = 8 free, so 5 are reserved. Nothing
    // more is needed after that, and the next cook is refused.
    ASSERT_TRUE(canteen.ReservationTakeFood(cook));
    EXPECT_EQ(accounts(), std::vector({10, 7, 9, 3}));
    EXPECT_FALSE(canteen.ReservationTakeFood(NewCook()));
    canteen.DelivererFoodCancel(cook);
    EXPECT_EQ(accounts(), std::vector({10, 2, 4, 3}));

    canteen.ReservationTakeFood(cook);
    // Taking moves the 5 out of the stock, so cancelling now loses them.
    canteen.TakeFood(cook);
    canteen.DelivererFoodCancel(cook);
    EXPECT_EQ(accounts(), std::vector({5, 2, 4, 3}));

    // Again 5 are needed, but only 5 - 2 = 3 are free, so 3 travel and raise the canteen's food to
    // 6.
    canteen.ReservationTakeFood(cook);
    canteen.TakeFood(cook);
    canteen.DelivererFoodComplete(cook);
    EXPECT_EQ(accounts(), std::vector({2, 2, 4, 6}));
}

TEST(CanteenAccounts, ThereIsEnoughFoodWhileAnyIsLeftOrEverybodyHasEaten) {
    CanteenState canteen;
    canteen.ExpectedDiners.resize(10);
    canteen.FoodGivenCount = 9;
    EXPECT_FALSE(canteen.IsFoodEnoughNow());
    // Food on its way counts as food: one portion is enough for the one diner left.
    canteen.DelivererFoodCount = 1;
    EXPECT_TRUE(canteen.IsFoodEnoughNow());
    canteen.DelivererFoodCount = 0;
    canteen.FoodGivenCount = 10;
    EXPECT_TRUE(canteen.IsFoodEnoughNow());
}

} // namespace
} // namespace Gaolwick
