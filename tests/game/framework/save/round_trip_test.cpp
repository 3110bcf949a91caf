// Every member of the record, and every member of the records in it, comes back from a save made by the real game,
// which starts on the planted record (planted_record.h).
#include "engine/core/codec.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "game/config/table_manager.h"
#include "game/features/trial/trial_config.h"
#include "game/framework/assets/app_config.h"
#include "game/framework/assets/dynamic_pressure.h"
#include "game/framework/save/game_record.h"
#include "game/framework/save/planted_record.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/save/save_cipher.h"
#include "game/framework/save/save_folder.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/time/time_manager.h"
#include "game/game_test.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/game_level_manager.h"

#include <filesystem>
#include <memory>
#include <set>

namespace Gaolwick {
namespace {

using Engine::Json;

class RoundTrip : public GameTest {
protected:
    void StartOn(const GameRecord& record) {
        if (const auto saver = RecordManager::Current())
            saver->WaitForWrites();
        const SaveFolder folder(RecordManager::SaveFolderPath());
        std::filesystem::remove_all(folder.Path());
        folder.Write("SaveData-2030-01-01-08-00-00.sav", IOUtils::RijndaelEncrypt(record.Serialize()));
        Restart();
    }
};

/// What a save changes on purpose: the header and its number, the values that run on while the prison runs, the rate
/// prompt that waited for the main page, and the records that entering the prison makes for its rooms, items and
/// quests.
Json Expected(const GameRecord& planted, const Json& saved) {
    Json expected = Engine::ToJson(planted);
    expected.Set("dateTime", saved["dateTime"]);
    EXPECT_GT(saved["saveNumber"].AsInteger(), planted.saveNumber) << "A save is numbered after the one it follows";
    expected.Set("saveNumber", saved["saveNumber"]);
    expected.Set("transactionName", static_cast<int>(ETransactionName::GemChange));
    expected.Set("IsNeedAppPop", false);
    // The one clock of a version 1 record is read once and kept in the prisons' records from then on.
    for (const char* clock : {"GameHour", "GameMinute", "GameDay"})
        expected.Set(clock, 0);

    const std::string prison = std::to_string(planted.currentGameLevel);
    const auto at = [](Json& json, std::string_view path) -> Json* {
        Json* value = &json;
        for (std::string_view rest = path; value && !rest.empty();) {
            const std::size_t dot = rest.find('.');
            value = value->Find(rest.substr(0, dot));
            rest = dot == std::string_view::npos ? "" : rest.substr(dot + 1);
        }
        return value;
    };
    const std::string running[] = {"gameLevelRecordData." + prison + ".activeTime",
                                   "gameLevelRecordData." + prison + ".LatestLvActiveTimeStamp",
                                   "gameLevelRecordData." + prison + ".LevelTotalTime",
                                   "gameLevelRecordData." + prison + ".GameMinute",
                                   "accelerationPower",
                                   "TotalOnlineSeconds",
                                   "VaildOnlineSeconds"};
    for (const std::string& path : running) {
        Json* value = at(expected, path);
        const Json* later = at(const_cast<Json&>(saved), path);
        if (!value || !later)
            continue;
        if (value->IsString())
            EXPECT_GE(later->AsString(), value->AsString()) << path << " ran backwards";
        else
            EXPECT_GE(later->AsNumber(), value->AsNumber()) << path << " ran backwards";
        *value = *later;
    }

    // The big cash goods are priced anew as soon as a prison is entered.
    // A price that the save lacks stays expected, and is named among the differences.
    for (const PrisonShopInfo& row : TableManager::TbShop().DataList()) {
        const std::string path = "ShopRecordDataDic." + std::to_string(row.Id) + ".SavedPrice";
        Json* price = at(expected, path);
        const Json* later = at(const_cast<Json&>(saved), path);
        if (row.ItemValue == -1 && price && later)
            *price = *later;
    }

    const std::string filledOnEntry[] = {"_itemRecordData", "_roomRecordData", "questRecordDataDic", "analytics",
                                         "gameLevelRecordData." + prison + ".RoomInstanceGarbageCountMap"};
    for (const std::string& path : filledOnEntry) {
        Json* map = at(expected, path);
        const Json* later = at(const_cast<Json&>(saved), path);
        if (!map || !later || !later->IsObject())
            continue;
        for (const auto& member : later->Members())
            if (!map->Find(member.key))
                map->Set(member.key, member.value);
    }
    return expected;
}

TEST_F(RoundTrip, EveryMemberComesBackFromASave) {
    const GameRecord planted = Saves::PlantedRecord();
    StartOn(planted);
    const Json saved = Saves::SaveNow(game);
    const std::vector<std::string> differences = Saves::RecordDifferences(Expected(planted, saved), saved);
    std::string text;
    for (const std::string& d : differences)
        text += d + "\n";
    EXPECT_THAT(differences, testing::IsEmpty()) << text;

    // In a save, the running prison's record is the level's copy with the part of each of the prison's managers
    // written over it. For a pass through the file to show a manager that writes nothing, the copy keeps only what the
    // level itself keeps there: the members that none of the prison's parts declares.
    GameLevelRecordData probe;
    std::set<const void*> inParts;
    probe.VisitParts([&inParts](auto& part) {
        part.VisitFields([&inParts](std::string_view, const auto& field) { inParts.insert(&field); });
    });
    std::vector<std::string> theLevelsOwn;
    probe.VisitFields([&](std::string_view name, const auto& field) {
        if (!inParts.contains(&field))
            theLevelsOwn.emplace_back(name);
    });
    ASSERT_THAT(theLevelsOwn, testing::Contains("Cash"));
    GameLevelRecordData& copy = GameLevelManager::Instance()->GetGameLevel(planted.currentGameLevel);
    const Json full = Engine::ToJson(copy);
    Json blank = Engine::ToJson(GameLevelRecordData{});
    for (const std::string& member : theLevelsOwn)
        blank.Set(member, full[member]);
    copy = Engine::FromJson<GameLevelRecordData>(blank, Engine::Decoder::Rules::Stored, "the blank record");

    const Json again = Saves::SaveNow(game);
    const std::string prison = std::to_string(planted.currentGameLevel);
    const std::vector<std::string> lost =
        Saves::RecordDifferences(saved["gameLevelRecordData"][prison], again["gameLevelRecordData"][prison]);
    EXPECT_THAT(lost, testing::IsEmpty()) << "No manager of the prison wrote these: " << testing::PrintToString(lost);
}

} // namespace
} // namespace Gaolwick
