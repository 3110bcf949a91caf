// The fixture of every test that plays the real game. It begins in the first prison of a new game, with the loading
// screen gone. The test fails if the game logs an error that the test does not take.
#pragma once

#include "dev/game_driver.h"

#include <gmock/gmock.h>

class GameTest : public testing::Test {
protected:
    explicit GameTest(const Dev::DriverOptions& options = {}) : game(options) {}

    void SetUp() override { game.UntilInPrison(); }
    void TearDown() override {
        EXPECT_EQ(game.TakeErrors(), "") << "The game logged errors that the test did not expect";
    }

    /// Quits and comes back to the prison.
    void Restart(double awaySeconds = 0) {
        game.Restart(awaySeconds);
        game.UntilInPrison();
    }

    Dev::GameDriver game;
};
