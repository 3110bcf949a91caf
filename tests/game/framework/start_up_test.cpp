// Starting the whole game: on broken content, and on the saves of an earlier run.
#include "engine/assets/assets.h"
#include "game/commerce/app_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/save/save_folder.h"
#include "game/framework/start_game.h"
#include "game/game_test.h"

namespace Gaolwick {
namespace {

using testing::HasSubstr;

/// Runs the start-up for ten seconds, and gives the reason if that ends the run.
std::string FailureOfStartUp(Dev::TouchDriver& driver) {
    for (int frame = 0; frame < 600 && !driver.Runtime().WantsToQuit(); ++frame) {
        driver.Host().Advance(Dev::TouchDriver::kFrameSeconds);
        driver.Runtime().RunFrame();
    }
    return driver.Runtime().Failure().value_or("");
}

SaveFolder Saves() {
    return SaveFolder(RecordManager::SaveFolderPath());
}

TEST(StartUpTest, AFailureSaysWhatFailedAndWritesNoSave) {
    const std::tuple<const char*, const char*, const char*> faults[] = {
        {"data/gaolwick_tbshop.json", R"([{"id": 1, "key": 2}])", "gaolwick_tbshop, row 1, key key"},
        {"config/GameConfig.json", R"({"GameTimeScale": "fast"})", "GameTimeScale"},
        // A key of a feature's own section, and a key that no section knows.
        {"config/GameConfig.json", R"({"TrialStartGameHour": "noon"})", "TrialStartGameHour"},
        {"config/GameConfig.json", R"({"TrialStartGameHours": 7})", "TrialStartGameHours"},
        {"config/GameLevelConfig.json", R"({"firstGameLevelId": "one"})", "firstGameLevelId"},
        {"scenes/Boot.xml", "<Scene", "Boot"},
        {"scenes/Game.xml", "<Scene><NoSuchManager/></Scene>", "NoSuchManager"},
        {"scenes/county_gaol.xml", "<Scene><NoSuchRoom/></Scene>", "NoSuchRoom"},
        // This one loads, and then cannot be brought to life.
        {"scenes/county_gaol.xml", "<Scene/>", "county_gaol"},
    };
    for (const auto& [path, contents, reason] : faults) {
        SCOPED_TRACE(path);
        Dev::TouchDriver driver;
        Engine::Assets::Provide(path, contents);
        StartGame();
        EXPECT_THAT(FailureOfStartUp(driver), HasSubstr(reason));
        EXPECT_FALSE(Saves().Exists());
    }
}

class SecondStart : public GameTest {
protected:
    static AccountManager& Account() { return *AccountManager::Instance(); }
};

TEST_F(SecondStart, ADamagedNewestSaveCostsOnlyItsOwnChange) {
    // Each change is written to a file of its own only when the writer has finished the one before: a save asked for
    // while another waits to be written is joined to it.
    Account().SetGem(111);
    game.Wait(1.5);
    RecordManager::Current()->WaitForWrites();
    Account().SetGem(222);
    RecordManager::Current()->WaitForWrites();
    const std::string newest = Saves().List().back();
    Saves().Write(newest, Saves().Read(newest).substr(0, 1000));

    game.Restart();
    EXPECT_EQ(FailureOfStartUp(game), "");
    EXPECT_THAT(game.TakeErrors(), HasSubstr(newest));
    EXPECT_EQ(Account().Gem(), 111);
}

TEST_F(SecondStart, ARequestForARatingWaitsForTheMainPageEvenAcrossARestart) {
    auto askUnderAPage = [this] {
        game.Until("MainPage");
        game.Tap("btnOfficers");
        game.Wait(1);
        AppManager::AppPop();
        EXPECT_TRUE(game.Record()["IsNeedAppPop"].AsBool());
    };
    askUnderAPage();
    game.Tap("btnClose");
    game.Wait(1);
    EXPECT_FALSE(game.Record()["IsNeedAppPop"].AsBool());

    askUnderAPage();
    Restart();
    EXPECT_FALSE(game.Record()["IsNeedAppPop"].AsBool());
}

} // namespace
} // namespace Gaolwick
