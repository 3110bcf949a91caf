/*
 * Moves the game clock and reads back the global shader values and the state that DayNightManager
 * derives from it. The fixture builds a manager with twelve tints, a night curve and objects to
 * switch. Nothing is published until OnEnterGameLevelPost, so the tests call that before they
 * check tints or switched objects. Hell and the noon lock then override what the clock would give.
 */
#include "engine/render/rendering.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/presentation/lighting/day_night_manager.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace Gaolwick;

namespace {

/// The tint's red is a twentieth of the entry's number. Night fades from 4:00 to 8:00 and comes from 16:00 to 20:00.
class DayNightTest : public EngineTest {
protected:
    DayNightTest() {
        std::string colors;
        for (int entry = 0; entry < 12; ++entry)
            colors += (entry ? ", [" : "[") + std::to_string(entry / 20.0) + ", 0, 0]";
        sky = Build(R"(<DayNightManager name="Sky" hellColor="#00ff00" skyColor="[)" + colors + R"(]"
                         nightRatioCurve="[[0.16667, 1], [0.33333, 0], [0.66667, 0], [0.83333, 1]]">
                         <Object name="hellEffect" active="false"/>
                         <DayNightSwitchItem name="Switch"><Object name="items"/></DayNightSwitchItem>
                       </DayNightManager>)");
    }

    void GoTo(int hour, int minute = 0) {
        SimGameTimer::Instance()->SetGameTime(hour, minute);
        RunFrames(2);
    }
    static Color Tint() { return Rendering::Get().Globals().GetColor("_NightColor"); }
    static float Ratio() { return Rendering::Get().Globals().GetFloat("_NightRatio"); }

    Ref<SceneObject> sky;
};

TEST_F(DayNightTest, TheTintFollowsTheClockFromLevelEntryOn) {
    GoTo(23);
    EXPECT_TRUE(Rendering::Get().Globals().IsEmpty());
    DayNightManager::Current()->OnEnterGameLevelPost();
    EXPECT_EQ(DayNightManager::CurState(), DayNightState::Night);
    // Twelve entries over 24 hours lie two hours apart, so 1:30 gives 0.75. The list wraps round:
    // 23:00 is halfway between entry 11 and entry 0, which makes 5.5.
    for (const auto& [hour, minute, entry] :
         {std::tuple(23, 0, 5.5), {0, 0, 0.0}, {1, 0, 0.5}, {1, 30, 0.75}, {22, 0, 11.0}}) {
        GoTo(hour, minute);
        EXPECT_NEAR(Tint().r * 20, entry, 0.01) << hour << ":" << minute;
    }
}

TEST_F(DayNightTest, DayAndNightChangeLateAndSwitchTheirObjects) {
    GoTo(12);
    DayNightManager::Current()->OnEnterGameLevelPost();
    // At 18:00 and at 6:00 the curve is at one half, yet the old state still holds. The switch
    // comes only when a fade has finished, at 20:00 and 8:00.
    for (const auto& [hour, isNight] : {std::pair(18, false), {20, true}, {6, true}, {8, false}}) {
        GoTo(hour);
        EXPECT_EQ(sky->FindDescendant("items")->IsActiveSelf(), isNight) << hour;
    }
}

TEST_F(DayNightTest, HellFadesInAndOutAndNoonCanBeLockedOverIt) {
    const Ref<DayNightManager> manager = DayNightManager::Current();
    GoTo(10);
    manager->OnEnterGameLevelPost();
    manager->SetHellEnbale(false);
    EXPECT_EQ(DayNightManager::CurState(), DayNightState::Day);

    manager->SetHellEnbale(true);
    RunSeconds(0.4);
    // Half the fade is done after 0.4 seconds, so the further 0.5 seconds complete it.
    EXPECT_NEAR(Ratio(), 0.5, 0.05);
    RunSeconds(0.5);
    // The clock moves to another daytime hour to show that the hell colour no longer follows it.
    GoTo(14);
    EXPECT_EQ(Tint(), (Color{0, 1, 0, 1}));
    EXPECT_TRUE(sky->Find("hellEffect")->IsActiveSelf());

    manager->LockMiddleDay = true;
    RunFrames();
    // Noon is entry 6, since 12 / 2 = 6, and the lock wins even while hell is on.
    EXPECT_NEAR(Tint().r * 20, 6, 0.01);
    manager->LockMiddleDay = false;

    manager->SetHellEnbale(false);
    // The effect object goes at once, but the state is still Night while the tint fades back to
    // entry 7 for 14:00.
    EXPECT_EQ(DayNightManager::CurState(), DayNightState::Night);
    EXPECT_FALSE(sky->Find("hellEffect")->IsActiveSelf());
    RunSeconds(0.9);
    EXPECT_NEAR(Tint().r * 20, 7, 0.02);
    GoTo(14, 5);
    EXPECT_EQ(DayNightManager::CurState(), DayNightState::Day);
}

} // namespace
