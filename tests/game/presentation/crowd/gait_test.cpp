/*
 * Feeds a speed into the carriage's animator and checks the clip and playback rate its skeletal
 * player ends up with.
 */
#include "engine/motion/animator.h"
#include "engine/render/skeletal_player.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

using namespace Engine;

using GaitTest = EngineTest;

TEST_F(GaitTest, TheHorseTrotsAtTheCarriagesPaceAndStandsWhenItStops) {
    const auto carriage = Instantiate("carriage/Carriage");
    const auto animator = carriage->GetComponent<Animator>();
    const auto player = carriage->GetComponent<SkeletalPlayer>();

    animator->SetFloat("Speed", 7);
    // Two frames pass before the player is read, so the new parameter has time to reach it.
    RunFrames(2);
    EXPECT_EQ(player->CurrentClip(), "Trot");
    EXPECT_FLOAT_EQ(player->speed, 2);

    animator->SetFloat("Speed", 0);
    RunFrames(2);
    EXPECT_EQ(player->CurrentClip(), "Idle");
    EXPECT_FLOAT_EQ(player->speed, 1);
}
