// A value that the game never writes is brought into its range as the record loads, or marks the file as damaged.
#include "engine/core/codec.h"
#include "game/config/table_manager.h"
#include "game/framework/save/game_record.h"
#include "game/framework/save/planted_record.h"
#include "game/framework/save/range_fitter.h"
#include "game/framework/save/saved_range.h"
#include "game/game_test.h"
#include "game/root/record_check.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace Gaolwick {
namespace {

using Engine::Json;

/// The value at a path such as "dispatchRecordDic.3.HoldJailerUsed", or null.
Json* At(Json& json, std::string_view path) {
    // Takes one step for each part between dots, so "a.0.b" goes to member a, its first item, then
    // member b. An empty path is the document itself.
    Json* value = &json;
    while (value && !path.empty()) {
        const std::size_t dot = path.find('.');
        const std::string_view step = path.substr(0, dot);
        if (value->IsArray()) {
            // A step into an array must be a number, or std::stoul throws. An index past the end
            // gives null, as a missing member does.
            const std::size_t index = std::stoul(std::string(step));
            value = index < value->Items().size() ? &value->Items()[index] : nullptr;
        } else {
            // A plain value has nothing below it, so a path that goes on past it ends in null.
            value = value->IsObject() ? value->Find(step) : nullptr;
        }
        // Without a further dot the path becomes empty, which ends the loop with the value found.
        path = dot == std::string_view::npos ? "" : path.substr(dot + 1);
    }
    return value;
}

// Splits off the last step: for "gameLevelRecordData.1.Cash" the parent is "gameLevelRecordData.1"
// and the step "Cash". The parent has to exist. In an object a missing key is added, which is how
// entries with unknown ids get in; in an array the index must exist already, or `at` throws.
void Put(Json& json, std::string_view path, Json value) {
    const std::size_t dot = path.rfind('.');
    Json* parent = dot == std::string_view::npos ? &json : At(json, path.substr(0, dot));
    // Leaves only this function when it fails; the calling test goes on with an unchanged
    // document.
    ASSERT_NE(parent, nullptr) << path;
    const std::string_view last = dot == std::string_view::npos ? path : path.substr(dot + 1);
    if (parent->IsArray())
        parent->Items().at(std::stoul(std::string(last))) = std::move(value);
    else
        parent->Set(last, std::move(value));
}

// One case: `value` is put at `path`, the record is loaded, and the same path is looked up again.
struct Mutation {
    std::string path;
    Json value;
    /// What the path holds once loaded: nullopt where the file must count as damaged, null where it is dropped.
    std::optional<Json> loaded;
};

// Builds a record that is in range as it stands, so that a test sees only the effect of its own
// change. Ids come from the first rows of the tables and not from fixed numbers, so the tables
// must be loaded and must not be empty.
class RecordRanges : public GameTest {
protected:
    /// The planted record, with a jailer out on a mission.
    Json Base() const {
        // Works on JSON and not on the record itself, so that a test can write values that the
        // record's own types would not produce.
        Json json = Engine::ToJson(Saves::PlantedRecord());
        // Replaces all planted jailers by one, at level 1 with 2 pieces.
        json.Set("HoldJailerDataDic",
                 Json::Object().Set(std::to_string(Jailer()),
                                    Json::Object().Set("Id", Jailer()).Set("Level", 1).Set("Pieces", 2)));
        Json& mission = json.Find("dispatchRecordDic")->Members().front().value;
        mission.Set("StageType", 1).Set("HoldJailerUsed", Json::Array().Add(Jailer()));
        // Has to agree with the mission above: a jailer listed as occupied without a mission would
        // be freed on loading, and the base would no longer be in range.
        json.Set("occupiedJailerList", Json::Array().Add(Jailer()));
        return json;
    }
    static int Jailer() { return TableManager::TbHoldJailer().DataList().at(0).Id; }
    static std::string Point() { return std::to_string(TableManager::TbDispatchPoint().DataList().at(0).Id); }
    static std::string Prison() { return std::to_string(TableManager::TbPrisonLevel().DataList().at(0).Id); }
    static std::string ShopRow() { return std::to_string(TableManager::TbShop().DataList().at(0).Id); }
    /// The first key of the map at `path` in the planted record.
    static std::string FirstKey(const Json& json, std::string_view path) {
        // The cast is needed because At returns a pointer that can be written through. At itself
        // changes nothing, and the result is held as const here.
        const Json* map = At(const_cast<Json&>(json), path);
        return map && map->IsObject() && !map->Members().empty() ? map->Members().front().key : "";
    }
};

TEST_F(RecordRanges, ValuesThatTheGameNeverWritesAreBroughtIntoRangeOrMarkTheFileAsDamaged) {
    const Json base = Base();
    const std::string jailer = "HoldJailerDataDic." + std::to_string(Jailer());
    const std::string mission = "dispatchRecordDic." + Point();
    const std::string prison = "gameLevelRecordData." + Prison();
    const std::string cells = prison + ".PrisonerRoomRecord";
    // Cells are keyed by ids that only the planted record knows, so the key is read from it and
    // not written out.
    const std::string prisoner = cells + "." + FirstKey(base, cells) + ".PrisonerList.0";
    const std::string quests = "questRecordDataDic." + FirstKey(base, "questRecordDataDic");
    const std::string caseSet = "VitalCasePassedDic." + FirstKey(base, "VitalCasePassedDic");
    // An id that stands in none of the tables it is tried on.
    const Json unknownIds = Json::Array().Add(999999);
    // Each row is path, value written, value loaded. Gem at -5 comes back as 0, and a stock of 1e9
    // as its maximum. An id list loses its unknown ids and stays as an empty array, while a null
    // `Json()` means that the whole entry goes. Lower bounds are not all 0:
    // ShopPenaltyRefreshCount stops at -1. A null for item 0 of a list works only if no other
    // entry follows, since that one would move up to index 0.
    const Mutation mutations[] = {
        {"Gem", -5, 0},
        {"gameLevelRecordData." + Prison() + ".Cash", -1e9, 0},
        {"dispatchStock", 1e9, MostDispatchStock()},
        {"dispatchStock", -100, 0},
        {mission + ".RewardIncrease", 1e6, MostRewardIncrease()},
        {mission + ".HoldJailerUsed", Json::Array().Add(999).Add(-1), Json::Array()},
        // Busy for ever: the jailer's mission is gone.
        {"dispatchRecordDic", Json::Object(), Json::Object()},
        {jailer + ".Level", 1e9, MostJailerLevel(Jailer())},
        {jailer + ".Pieces", -50, 0},
        // Known by his key, and not by an id of his own that differs, which would take his level away.
        {jailer, Json::Object().Set("Id", 999999).Set("Level", 1).Set("Pieces", 2),
         Json::Object().Set("Id", Jailer()).Set("Level", 1).Set("Pieces", 2)},
        {"HoldJailerDataDic.999999", Json::Object().Set("Id", 999999).Set("Level", 1), Json()},
        {"SevenDaysSignInCount", 50, SevenDaysBonusPart::kDays},
        {"AcquiredSevenDaysBonus.12", Json::Object().Set("BonusType", 0).Set("BonusNumber", 5), Json()},
        {"ShopRecordDataDic." + ShopRow() + ".PurchaseCount", -3, 0},
        {"giftPacksBuyCountLeft.0.count", -2, 0},
        {"iapBuyTimes.0.count", -2, 0},
        {"ShopPenaltyRefreshCount", -5, -1},
        {"GoldVideoCount", -2, 0},
        {"QuestAdCount", -2, 0},
        {"VaildOnlineSeconds", -1e6, 0},
        {"VaildOnlineSeconds", 1e9, 24 * 60 * 60},
        {"TotalOnlineSeconds", -1e6, 0},
        {"CurrOnlineRewardGroup.0.GrantState", 7, std::nullopt},
        {"CurrOnlineRewardGroup.0.RewardNumber", 1e11, Range::kMostCounted},
        {"TrialPermissionFree", 1e9, MostFreeTrials()},
        {"TrialPermissionFree", -4, 0},
        {"ActiveGeneralCaseList", Json::Array().Add(999999), Json::Array()},
        {"InvestigatingCaseSet", Json::Array().Add(999999), Json::Array()},
        {"CurrRandomGeneralCasePool.0.CaseID", 999999, Json()},
        {"OfficialBusiness.Chips", -3, 0},
        {"OfficialBusiness.EventStates.0.EventTimeout", -1, 0},
        {"redEnvelopeAmount", -3, 0},
        {"fuAmount", Json::Array().Add(-1), Json::Array().Add(0)},
        {"adSlotToday", -1, 0},
        {"transactionName", 999, std::nullopt},
        {prisoner + ".Attributes.Mood", 1e6, MostPrisonerAttribute(PrisonAttributeType::Mood)},
        {prisoner + ".Attributes.Health", -5, 0},
        {prison + ".RoomInstanceGarbageCountMap.999999", 3, Json()},
        {"_roomRecordData.999999", Json::Object().Set("State", 4), Json()},
        {"_itemRecordData.999999", Json::Object().Set("Level", 2), Json()},
        {quests + ".QuestProgressDic.999999", 4, Json()},
        {"OfficialBusiness.FinishedPriorityOfficialEventIds", unknownIds, Json::Array()},
        {"OfficialBusiness.A_RoundOfficialEventIds", unknownIds, Json::Array()},
        {"OfficialBusiness.B_RoundOfficialEventIds", unknownIds, Json::Array()},
        {"questPassed", unknownIds, Json::Array()},
        {"rewardPassed", unknownIds, Json::Array()},
        {"questRecordList.0.ID", 999999, Json()},
        {"bigCashRecord.999999", 5, Json()},
        {"giftPacksBuyCountLeft.0.id", 999999, Json()},
        {caseSet, unknownIds, Json::Array()},
        {"GeneralCasePassedDic.999999", 2, Json()},
        {"WhackMoleGuideCompleted", unknownIds, Json::Array()},
    };
    for (const Mutation& mutation : mutations) {
        SCOPED_TRACE(mutation.path + " = " + mutation.value.Dump());
        // A fresh copy for each case, so that changes do not add up.
        Json json = base;
        Put(json, mutation.path, mutation.value);
        GameRecord record = Engine::FromJson<GameRecord>(json, Engine::Decoder::Rules::Stored, "the mutated record");
        // Damage is looked for before anything is fitted, in the record as it was read.
        const std::optional<std::string> damage = RecordCheck::FindDamage(record);
        if (!mutation.loaded) {
            EXPECT_TRUE(damage.has_value());
            // A damaged file has no fitted values to compare, so the case ends here.
            continue;
        }
        // An ASSERT ends the whole test, so later mutations are not tried after such a failure; an
        // EXPECT lets them run.
        ASSERT_EQ(damage, std::nullopt);
        RecordCheck::Fit(record);
        // Fit changes the record in place. Turned back into JSON, it can be searched with the same
        // path that was mutated.
        Json loaded = Engine::ToJson(record);
        const Json* value = At(loaded, mutation.path);
        // Not the same as the nullopt handled above: a null inside the optional says that the file
        // loads but the entry is gone. The message reads `value` only when the check fails, and
        // then it is not null.
        if (mutation.loaded->IsNull()) {
            EXPECT_EQ(value, nullptr) << "is kept as " << value->Dump();
        } else {
            ASSERT_NE(value, nullptr);
            // Lists and objects are compared by their text, which covers all they hold. Numbers
            // are compared by amount, so a bound given as an int equals the same amount in a
            // floating-point field.
            if (mutation.loaded->IsArray() || mutation.loaded->IsObject())
                EXPECT_EQ(value->Dump(), mutation.loaded->Dump());
            else
                EXPECT_EQ(value->AsNumber(), mutation.loaded->AsNumber()) << value->Dump();
        }
        // This case shows in a second place too: with no missions left, the list of occupied
        // jailers has to be emptied as well.
        if (mutation.path == "dispatchRecordDic") {
            EXPECT_EQ(loaded["occupiedJailerList"].Dump(), "[]") << "A jailer on no mission is freed";
        }
    }
}

// The log names the value that was fitted, or that damaged the file, by its whole path from the record down.
TEST_F(RecordRanges, WarningsAndDamageNameTheValueByItsPath) {
    const Json base = Base();
    const std::string mission = "dispatchRecordDic." + Point();
    const std::string prison = "gameLevelRecordData." + Prison();
    const std::string cells = prison + ".PrisonerRoomRecord";
    const std::string prisoner = cells + "." + FirstKey(base, cells) + ".PrisonerList.0";
    const std::string jailer = std::to_string(Jailer());
    // Made into text because it ends the line expected for the mood.
    const std::string mood = std::to_string(MostPrisonerAttribute(PrisonAttributeType::Mood));
    // `told` is the complete line, path first. A dropped id is named by its index in the list, so
    // HoldJailerUsed.1 is the second id, after a valid one. A dropped list entry is named without
    // its field: changing questRecordList.0.ID is told as questRecordList.0. Lines about damage
    // start with "damaged: ".
    const struct {
        std::string path;
        Json value;
        std::string told;
    } cases[] = {
        {"Gem", -5, "Gem: -5 is out of range, and is loaded as 0"},
        {prison + ".Cash", -1e9, prison + ".Cash: -1000000000 is out of range, and is loaded as 0"},
        {prisoner + ".Attributes.Mood", 1e6,
         prisoner + ".Attributes.Mood: 1000000.000000 is out of range, and is loaded as " + mood},
        {mission + ".HoldJailerUsed", Json::Array().Add(Jailer()).Add(999999),
         mission + ".HoldJailerUsed.1: 999999 is no id of its table, and is dropped"},
        {"_roomRecordData.999999", Json::Object().Set("State", 4),
         "_roomRecordData.999999: the key is out of range, and its entry is dropped"},
        {"questRecordList.0.ID", 999999, "questRecordList.0: 999999 is no id of its table, and is dropped"},
        {"dispatchRecordDic", Json::Object(),
         "occupiedJailerList: jailer " + jailer + " is on no mission, and is freed"},
        {"CurrOnlineRewardGroup.0.GrantState", 7, "damaged: CurrOnlineRewardGroup.0.GrantState: 7 names nothing"},
        {mission + ".StageType", 9, "damaged: " + mission + ".StageType: 9 names nothing"},
    };
    for (const auto& [path, value, told] : cases) {
        SCOPED_TRACE(path + " = " + value.Dump());
        Json json = base;
        Put(json, path, value);
        GameRecord record = Engine::FromJson<GameRecord>(json, Engine::Decoder::Rules::Stored, "the mutated record");
        std::vector<std::string> lines;
        // Puts damage into the same list as the warnings, with a prefix, so that one check at the
        // end serves both kinds.
        if (const std::optional<std::string> damage = RecordCheck::FindDamage(record))
            lines.push_back("damaged: " + *damage);
        // Uses the fitter directly and not RecordCheck::Fit, because its callback hands over path
        // and message, which are joined here as the expected lines are written.
        RangeFitter fitter(RangeFitter::Mode::Fit, [&lines](const std::string& at, const std::string& what) {
            lines.push_back(at + ": " + what);
        });
        // Only an undamaged record is fitted. VisitParts passes its parts one after another to the
        // same fitter, so the lines of the whole record end up in one list.
        if (lines.empty())
            record.VisitParts([&fitter](auto& part) { fitter.Fit(part); });
        // Asks only that the line is among those told, as one change may cause more than one.
        EXPECT_THAT(lines, testing::Contains(told));
    }
}

} // namespace
} // namespace Gaolwick
