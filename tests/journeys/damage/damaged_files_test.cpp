// Saves, preferences and tables that have been damaged at random. See mutator.h for the counts.
#include "dev/full_prison.h"
#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "game/config/table_manager.h"
#include "game/framework/app_util.h"
#include "game/framework/save/planted_record.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/save/save_cipher.h"
#include "game/framework/save/save_folder.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/game_test.h"
#include "game/prison/inmates/prisoner_spawn_manager.h"
#include "game/prison/level/game_level_manager.h"
#include "game/root/cheats.h"
#include "journeys/damage/mutator.h"

#include <filesystem>

namespace Gaolwick {
namespace {

using Engine::Json;

class DamagedFiles : public GameTest {
protected:
    /// Tells the save that the loader falls back on from the one that is damaged.
    static constexpr std::string_view kFallbackMark = "the save before";
    static constexpr const char* kBefore = "SaveData-2030-01-01-08-00-00.sav";
    static constexpr const char* kNewest = "SaveData-2030-01-01-08-00-01.sav";

    /// A filled prison, in a save that holds every feature's members too.
    void SetUp() override {
        GameTest::SetUp();
        Dev::FillPrison(game, 1);
        game.Wait(1);
        sound = Saves::StartWithEveryFeature(game);
    }

    /// Leaves a sound save and, after it, a file with these bytes.
    void LeaveSaves(const std::string& newest) {
        if (const auto saver = RecordManager::Current())
            saver->WaitForWrites();
        const SaveFolder folder(RecordManager::SaveFolderPath());
        std::filesystem::remove_all(folder.Path());
        // Unnumbered, it stays before the newest whatever number the damage gives that one.
        folder.Write(kBefore,
                     IOUtils::RijndaelEncrypt(Json(sound).Set("UserName", kFallbackMark).Set("saveNumber", 0).Dump()));
        folder.Write(kNewest, newest);
    }

    /// Whether the loader takes the file. If it does not, it must say so and take the one before.
    bool IsAccepted(const std::string& bytes) {
        std::filesystem::remove(RecordManager::SaveFolderPath() + "/" + kNewest);
        SaveFolder(RecordManager::SaveFolderPath()).Write(kNewest, bytes);
        const bool isAccepted = RecordManager::Current()->Load().value().UserName != kFallbackMark;
        EXPECT_EQ(game.TakeErrors().empty(), isAccepted);
        return isAccepted;
    }

    void ExpectPlayable() {
        EXPECT_NO_THROW(Play());
        EXPECT_EQ(game.TakeErrors().substr(0, 2000), "");
    }

    /// Starts on the files that are there, looks at the pages that show the record, plays across a payout and meets the
    /// carriage.
    void Play() {
        using enum UIPageID;
        constexpr float kTopSpeed = 8;
        const Dev::TouchDriver::LongFrames quickly(game, 0.05);
        Restart(600);
        UIManager& pages = *UIManager::Instance();
        for (const UIPageID page :
             {OfficerPage, LevelSwitchPage, StatisticsPage, PrisonersPage, OccupationPanel, QuestPanel}) {
            pages.OpenPage(page);
            game.Wait(0.1);
            pages.CloseAll({MainPage, MainInfoBarPage});
        }
        SimGameTimer::Instance()->Advance(3600);
        PrisonerSpawnManager::Current()->StartPrisonerSpawn();
        AppUtil::ScaleTime(kTopSpeed);
        const double clockBefore = SimGameTimer::Instance()->PlayedTime();
        game.Wait(3);
        EXPECT_GT(SimGameTimer::Instance()->PlayedTime(), clockBefore) << "The prison stands still";
        EXPECT_GT(RecordManager::Current()->SaveCount(), 0);
        EXPECT_TRUE(RecordManager::Current()->Load());
    }

    /// Feeds the loader `fullCount` files that `damage` makes from a record's JSON. Starting the game costs far more
    /// than loading a file, so the damage that the loader lets through is piled up, and each pile goes into a running
    /// prison.
    void Feed(int fullCount, const std::function<std::string(const std::string& json)>& damage) {
        constexpr int kFilesPerStart = 50;
        for (int start = 0; start < Damage::Rounds(fullCount / kFilesPerStart) && !HasFailure(); ++start) {
            std::string pile = IOUtils::RijndaelEncrypt(sound.Dump());
            LeaveSaves(pile);
            for (int file = 0; file < kFilesPerStart; ++file)
                if (std::string bytes = damage(IOUtils::RijndaelDecrypt(pile)); IsAccepted(bytes))
                    pile = std::move(bytes);
            SCOPED_TRACE(Damage::Differences(sound, Json::Parse(IOUtils::RijndaelDecrypt(pile))));
            LeaveSaves(pile);
            ExpectPlayable();
        }
    }

    Json sound;
    Damage::Mutator mutator;
};

TEST_F(DamagedFiles, ASaveWithDamagedBytesIsPlayableOrPassedOver) {
    Feed(5000, [this](const std::string& json) {
        return mutator.Below(4) == 0 ? IOUtils::RijndaelEncrypt(mutator.MutateBytes(json))
                                     : mutator.MutateBytes(IOUtils::RijndaelEncrypt(json));
    });
}

TEST_F(DamagedFiles, ASaveWithSenselessValuesIsPlayableOrPassedOver) {
    Feed(5000, [this](const std::string& json) {
        return IOUtils::RijndaelEncrypt(mutator.MutateValues(Json::Parse(json), 1).Dump());
    });
}

// A newest file that is damaged or gone: the game starts on the save before, with every feature's members as they were.
TEST_F(DamagedFiles, EveryFeatureComesBackFromTheSaveBeforeADamagedOne) {
    const std::string good = IOUtils::RijndaelEncrypt(sound.Dump());
    std::string flipped = good;
    flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';
    const struct {
        const char* name;
        std::optional<std::string> newest;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"with a byte changed", flipped},
        {"empty", ""},
        {"not encrypted", sound.Dump()},
        {"removed", std::nullopt},
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        LeaveSaves(damaged.newest.value_or(""));
        if (!damaged.newest)
            std::filesystem::remove(RecordManager::SaveFolderPath() + "/" + kNewest);
        Restart();
        game.TakeErrors();
        const Json saved = Saves::SaveNow(game);
        EXPECT_EQ(saved["UserName"].AsString(), kFallbackMark);
        EXPECT_EQ(saved["Gem"].AsNumber(), sound["Gem"].AsNumber());
        EXPECT_THAT(Saves::FeatureDifferences(sound, saved, Saves::RunningPaths()), testing::IsEmpty());
    }
}

// A mission at a point of the map, or of a kind, that the tables do not know is dropped, and its jailer comes home.
TEST_F(DamagedFiles, AMissionThatTheTablesDoNotKnowIsDropped) {
    const std::string point = std::to_string(TableManager::TbDispatchPoint().DataList().back().Id);
    const Json out = sound["dispatchRecordDic"][point];
    const int jailer = static_cast<int>(out["HoldJailerUsed"].Items().at(0).AsNumber());
    const Json missions[] = {
        Json::Object().Set("0", Json(out).Set("AreaId", 0)),
        Json::Object().Set(point, Json(out).Set("AreaId", 0)),
        Json::Object().Set(point, Json(out).Set("Id", 0)),
    };
    for (const Json& damaged : missions) {
        SCOPED_TRACE(damaged.Dump());
        LeaveSaves(IOUtils::RijndaelEncrypt(Json(sound).Set("dispatchRecordDic", damaged).Dump()));
        ExpectPlayable();
        const Json saved = Saves::SaveNow(game);
        EXPECT_THAT(saved["dispatchRecordDic"].Members(), testing::IsEmpty());
        for (const Json& occupied : saved["occupiedJailerList"].Items())
            EXPECT_NE(occupied.AsNumber(), jailer);
    }
}

TEST_F(DamagedFiles, AnEmptyRecordIsNotTakenForANewPlayer) {
    LeaveSaves("");
    EXPECT_FALSE(IsAccepted(IOUtils::RijndaelEncrypt("{}")));
}

TEST_F(DamagedFiles, AHollowRecordIsNotTakenForANearNewGame) {
    LeaveSaves("");
    EXPECT_TRUE(IsAccepted(IOUtils::RijndaelEncrypt(sound.Dump())));
    const Json hollow[] = {Json(sound).Set("gameLevelRecordData", Json()), Json(sound).Set("_roomRecordData", Json()),
                           Json::Parse(R"({"version":2,"officerLevel":5,"levelProgress":3,"currentGameLevel":3})")};
    for (const Json& record : hollow) {
        SCOPED_TRACE(record.Dump().substr(0, 200));
        EXPECT_FALSE(IsAccepted(IOUtils::RijndaelEncrypt(record.Dump())));
    }
}

TEST_F(DamagedFiles, ABrokenStateIsNeverSaved) {
    const int saves = RecordManager::Current()->SaveCount();
    GameLevelManager::Instance()->GetGameLevel(1).LevelTotalTime = std::numeric_limits<float>::quiet_NaN();
    Cheats::AddGems(1);
    EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("LevelTotalTime"));
    EXPECT_EQ(RecordManager::Current()->SaveCount(), saves);
}

TEST_F(DamagedFiles, DamagedPreferencesDoNoHarm) {
    const Json settings = Json::Parse(R"({"settings_PerformanceManager.QualityLevel": 1,
        "settings_PerformanceManager.TargetFPSIndex": 1, "settings_SelectedLanguage": 1, "settings_IsMusicEnabled": 1,
        "settings_IsAudioEnabled": 1, "settings_Volume": 0.5, "settings_MusicVolume": 0.5})");
    for (int round = 0; round < Damage::Rounds(100) && !HasFailure(); ++round) {
        const Json mutated = mutator.MutateValues(settings, 5);
        const std::string text = round % 4 == 1 ? mutator.MutateBytes(settings.Dump()) : mutated.Dump();
        SCOPED_TRACE(text);
        const std::string path = game.Host().ConfigFolder() + "/preferences.json";
        Engine::WriteFileAtomically(path, text);
        ExpectPlayable();
    }
}

// Tables come with the game, so nothing has to work without them. But the game must come up or say why not, and must
// leave a save that a sound installation can go on from.
TEST_F(DamagedFiles, ADamagedTableStartsTheGameOrEndsItWithAReason) {
    const std::vector<std::string> tables = Engine::Assets::List("data", ".json");
    for (int round = 0; round < Damage::Rounds(200) && !HasFailure(); ++round) {
        LeaveSaves(IOUtils::RijndaelEncrypt(sound.Dump()));
        game.Restart();
        const std::string& path = tables[mutator.Below(tables.size())];
        const Json shipped = Json::Parse(Engine::ReadFile(Engine::Assets::DiskPath(path)));
        const Json table = mutator.MutateValues(shipped, 2);
        SCOPED_TRACE(path + Damage::Differences(shipped, table));
        Engine::Assets::Provide(path, round % 8 == 1 ? mutator.MutateBytes(shipped.Dump()) : table.Dump());
        try {
            game.WaitUntil(&GameLevelManager::GameLevelValid, "a prison to be entered", 10);
            game.Wait(1);
        } catch (const Engine::Error& error) {
            EXPECT_TRUE(game.Runtime().Failure()) << error.what() << game.TakeErrors();
        }
        game.TakeErrors();
    }
    ExpectPlayable();
}

} // namespace
} // namespace Gaolwick
