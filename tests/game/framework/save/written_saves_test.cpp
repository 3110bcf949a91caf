// Saves that earlier builds wrote while a game was played through touches (`gaolwick-dev drive` and `play 180` on seed
// 3, in tests/game/framework/save/saves/, named after the build) load unchanged: every value is in its range, and a
// save writes the same keys in the same order.
#include "engine/core/codec.h"
#include "engine/core/files.h"
#include "game/framework/save/game_record.h"
#include "game/framework/save/range_fitter.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/save/save_cipher.h"
#include "game/framework/save/save_folder.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/game_test.h"
#include "game/root/record_check.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Gaolwick {
namespace {

using Engine::Json;

/// The keys of `record` that `written` holds too, in their order. (A save written before saves were numbered lacks
/// "saveNumber".)
std::vector<std::string> KeysOf(const Json& record, const Json& written) {
    std::vector<std::string> keys;
    for (const Json::Member& member : record.Members())
        if (written.Find(member.key))
            keys.push_back(member.key);
    return keys;
}

class WrittenSaves : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    std::string Text() const {
        return IOUtils::RijndaelDecrypt(
            Engine::ReadFile(std::string(GAOLWICK_TEST_FOLDER) + "/game/framework/save/saves/" + GetParam()));
    }
};

TEST_P(WrittenSaves, LoadToTheSameValuesAndSaveTheSameKeys) {
    const Json written = Json::Parse(Text());
    GameRecord record = GameRecord::Parse(Text());
    ASSERT_EQ(RecordCheck::FindDamage(record), std::nullopt);
    std::vector<std::string> fitted;
    RangeFitter fitter(RangeFitter::Mode::Fit, [&fitted](const std::string& path, const std::string& what) {
        fitted.push_back(path + ": " + what);
    });
    record.VisitParts([&fitter](auto& part) { fitter.Fit(part); });
    EXPECT_THAT(fitted, testing::IsEmpty()) << "A value that the game wrote is out of its range";
    const Json again = Json::Parse(record.Serialize());
    EXPECT_EQ(KeysOf(again, written), KeysOf(written, written));
    for (const Json::Member& member : written.Members())
        EXPECT_TRUE(again[member.key].Dump() == member.value.Dump()) << member.key << " is read or written anew";

    // The real game loads it, and writes every key of it in its place.
    RecordManager::Current()->WaitForWrites();
    const SaveFolder folder(RecordManager::SaveFolderPath());
    std::filesystem::remove_all(folder.Path());
    folder.Write("SaveData-2030-01-01-08-00-00.sav", IOUtils::RijndaelEncrypt(Text()));
    Restart();
    { const ScopedTransaction transaction(ETransactionName::GemChange); }
    const Json saved = game.Record();
    EXPECT_EQ(KeysOf(saved, written), KeysOf(written, written));
    EXPECT_EQ(saved["Gem"].Dump(), written["Gem"].Dump());
    EXPECT_EQ(saved["officerLevel"].Dump(), written["officerLevel"].Dump());
    EXPECT_EQ(saved["TrialPermissionFree"].Dump(), written["TrialPermissionFree"].Dump());
    EXPECT_EQ(saved["levelProgress"].Dump(), written["levelProgress"].Dump());
}

INSTANTIATE_TEST_SUITE_P(Builds, WrittenSaves, testing::Values("written_by_7af76e9.sav", "written_by_5fc96b0.sav"),
                         [](const auto& info) { return std::string(info.param).substr(11, 7); });

} // namespace
} // namespace Gaolwick
