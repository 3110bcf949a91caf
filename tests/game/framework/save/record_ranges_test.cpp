// A value that the game never writes is brought into its range as the record loads, or marks the file as damaged.
#include "engine/core/codec.h"
#include "game/config/table_manager.h"
#include "game/framework/save/game_record.h"
#include "game/framework/save/planted_record.h"
#include "game/framework/save/saved_range.h"
#include "game/game_test.h"
#include "game/root/record_check.h"

#include <optional>
#include <string>

namespace Gaolwick {
namespace {

using Engine::Json;

/// The value at a path such as "dispatchRecordDic.3.HoldJailerUsed", or null.
Json* At(Json& json, std::string_view path) {
    Json* value = &json;
    while (value && !path.empty()) {
        const std::size_t dot = path.find('.');
        const std::string_view step = path.substr(0, dot);
        if (value->IsArray()) {
            const std::size_t index = std::stoul(std::string(step));
            value = index < value->Items().size() ? &value->Items()[index] : nullptr;
        } else {
            value = value->IsObject() ? value->Find(step) : nullptr;
        }
        path = dot == std::string_view::npos ? "" : path.substr(dot + 1);
    }
    return value;
}

void Put(Json& json, std::string_view path, Json value) {
    const std::size_t dot = path.rfind('.');
    Json* parent = dot == std::string_view::npos ? &json : At(json, path.substr(0, dot));
    ASSERT_NE(parent, nullptr) << path;
    const std::string_view last = dot == std::string_view::npos ? path : path.substr(dot + 1);
    if (parent->IsArray())
        parent->Items().at(std::stoul(std::string(last))) = std::move(value);
    else
        parent->Set(last, std::move(value));
}

struct Mutation {
    std::string path;
    Json value;
    /// What the path holds once loaded: nullopt where the file must count as damaged, null where it is dropped.
    std::optional<Json> loaded;
};

class RecordRanges : public GameTest {
protected:
    /// The planted record, with a jailer out on a mission.
    Json Base() const {
        Json json = Engine::ToJson(Saves::PlantedRecord());
        json.Set("HoldJailerDataDic",
                 Json::Object().Set(std::to_string(Jailer()),
                                    Json::Object().Set("Id", Jailer()).Set("Level", 1).Set("Pieces", 2)));
        Json& mission = json.Find("dispatchRecordDic")->Members().front().value;
        mission.Set("StageType", 1).Set("HoldJailerUsed", Json::Array().Add(Jailer()));
        json.Set("occupiedJailerList", Json::Array().Add(Jailer()));
        return json;
    }
    static int Jailer() { return TableManager::TbHoldJailer().DataList().at(0).Id; }
    static std::string Point() { return std::to_string(TableManager::TbDispatchPoint().DataList().at(0).Id); }
    static std::string Prison() { return std::to_string(TableManager::TbPrisonLevel().DataList().at(0).Id); }
    static std::string ShopRow() { return std::to_string(TableManager::TbShop().DataList().at(0).Id); }
};

TEST_F(RecordRanges, ValuesThatTheGameNeverWritesAreBroughtIntoRangeOrMarkTheFileAsDamaged) {
    const Json base = Base();
    const std::string jailer = "HoldJailerDataDic." + std::to_string(Jailer());
    const std::string mission = "dispatchRecordDic." + Point();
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
    };
    for (const Mutation& mutation : mutations) {
        SCOPED_TRACE(mutation.path + " = " + mutation.value.Dump());
        Json json = base;
        Put(json, mutation.path, mutation.value);
        GameRecord record = Engine::FromJson<GameRecord>(json, Engine::Decoder::Rules::Stored, "the mutated record");
        const std::optional<std::string> damage = RecordCheck::FindDamage(record);
        if (!mutation.loaded) {
            EXPECT_TRUE(damage.has_value());
            continue;
        }
        ASSERT_EQ(damage, std::nullopt);
        RecordCheck::Fit(record);
        Json loaded = Engine::ToJson(record);
        const Json* value = At(loaded, mutation.path);
        if (mutation.loaded->IsNull()) {
            EXPECT_EQ(value, nullptr) << "is kept as " << value->Dump();
        } else {
            ASSERT_NE(value, nullptr);
            if (mutation.loaded->IsArray() || mutation.loaded->IsObject())
                EXPECT_EQ(value->Dump(), mutation.loaded->Dump());
            else
                EXPECT_EQ(value->AsNumber(), mutation.loaded->AsNumber()) << value->Dump();
        }
        if (mutation.path == "dispatchRecordDic") {
            EXPECT_EQ(loaded["occupiedJailerList"].Dump(), "[]") << "A jailer on no mission is freed";
        }
    }
}

} // namespace
} // namespace Gaolwick
