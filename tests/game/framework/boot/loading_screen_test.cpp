/*
 * Starts the whole game and follows the loading screen through the touch driver: the intro, the
 * bar, the wait for the prison and the hand-over to the game. The main scene is empty, so the test
 * itself broadcasts the message that the prison has loaded. StartGame has to come after the scene
 * is provided and the listeners are added.
 */
#include "dev/touch_driver.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/start_game.h"

#include <gmock/gmock.h>

namespace Gaolwick {

namespace {

using namespace Engine;

class LoadingScreenTest : public testing::Test, public Referable {
protected:
    /// With an empty main scene no prison loads, so the test decides when that is reported.
    LoadingScreenTest() { Assets::Provide("scenes/Game.xml", "<Scene/>"); }

    // Looks the bar up anew and expects to find it, so it may be called only while the loading
    // screen exists.
    static float Fill() { return Scenes::FindObject("imageLoading")->GetComponent<Image>()->FillAmount(); }

    static bool IsPlaying(const AudioClip& clip) {
        return std::ranges::any_of(Scenes::FindComponents<AudioSource>(), [&](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->Clip() == clip;
        });
    }

    Dev::TouchDriver driver;
};

TEST_F(LoadingScreenTest, TheBarWaitsForThePrisonAndThenHandsOverToTheGame) {
    int completions = 0;
    Messages::OnLoadingComplete.AddListener(this, [&] { ++completions; });
    StartGame();
    driver.Wait(3);
    EXPECT_EQ(Fill(), 0);
    driver.Wait(10);
    EXPECT_TRUE(Scenes::IsLoaded("Game"));
    // After 13 seconds the scene is loaded but the prison is not reported, so the bar stands at
    // 0.9 however long that takes.
    EXPECT_FLOAT_EQ(Fill(), 0.9f);
    EXPECT_TRUE(IsPlaying(AudioConfig::Instance().LoginBGM));
    EXPECT_FALSE(driver.Shows("Loading_"));

    Messages::OnLoadSubLevelCompleted.Broadcast();
    // The clock leaps 2 seconds before a single frame. The bar goes from 2.7/3 to 2.8/3, so the
    // frame counts as 0.1 seconds; counted in full, it would have filled the bar.
    driver.Host().Advance(2);
    driver.Frame();
    EXPECT_NEAR(Fill(), 2.8 / 3, 1e-4) << "One long frame must not make the bar jump.";
    driver.Wait(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Scenes::FindObject("SplashCanvas"));
    EXPECT_FALSE(IsPlaying(AudioConfig::Instance().LoginBGM));
    EXPECT_TRUE(std::ranges::any_of(AudioConfig::Instance().GameBGM, IsPlaying));
    EXPECT_EQ(driver.TakeErrors(), "");
}

TEST_F(LoadingScreenTest, TheAgeNoticeHoldsTheIntroUntilItIsClosed) {
    StartGame();
    driver.Wait(1);
    driver.Tap("ageTipButton");
    // Far longer than the intro needs, yet the bar has not moved while the notice is open.
    driver.Wait(10);
    EXPECT_EQ(Fill(), 0);
    driver.Tap("ageTipPopConfirmButton");
    driver.Wait(5);
    EXPECT_TRUE(Scenes::IsLoaded("Game"));
    EXPECT_EQ(driver.TakeErrors(), "");
}

} // namespace

} // namespace Gaolwick
