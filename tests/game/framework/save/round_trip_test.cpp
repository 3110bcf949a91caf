// Every member of the record, and every member of the records in it, comes back from a save made by the real game.
//
// The record that the game starts on is made from the FIELDS of the record types, so that a member added later is
// covered without a change here: each member gets a value that is not its default, and only the members whose value
// the game's rules fix (a rank that the tables must know, today's date, the clock) are then set by hand.
#include "engine/core/codec.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "game/config/table_manager.h"
#include "game/features/trial/trial_config.h"
#include "game/framework/assets/app_config.h"
#include "game/framework/assets/dynamic_pressure.h"
#include "game/framework/save/game_record.h"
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

namespace Gaolwick {
namespace {

using Engine::Json;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V>
struct IsMap<Engine::OrderedMap<K, V>> : std::true_type {
    using Key = K;
};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

/// Gives every member a value that is not its default, and no two scalars the same one, so that a member that is
/// saved under another's name shows.
class NonDefaultFiller {
public:
    template <class T>
    void Fill(T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = true;
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(Next());
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(Next()) + T(0.5);
        } else if constexpr (Engine::DescribedEnum<T>) {
            // The first enumerator is the usual default; the second is some other valid value.
            value = static_cast<T>(Engine::Enumerators<T>()[1].value);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(1);
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = Engine::Format("text {0}", Next());
        } else if constexpr (std::is_same_v<T, Engine::DateTime>) {
            // In the past of the test's clock: a time to come would be taken for a clock set back.
            value = Engine::DateTime::From(2029, 1, 1).AddSeconds(3600.0 * Next());
        } else if constexpr (std::is_same_v<T, Json>) {
            value = Json::Object().Set("kept", Next());
        } else if constexpr (IsOptional<T>::value) {
            Fill(value.emplace());
        } else if constexpr (IsShared<T>::value) {
            value = std::make_shared<typename T::element_type>();
            Fill(*value);
        } else if constexpr (IsVector<T>::value) {
            Fill(value.emplace_back());
        } else if constexpr (IsMap<T>::value) {
            typename IsMap<T>::Key key{};
            Fill(key);
            Fill(value[key]);
        } else {
            static_assert(Engine::Described<T>, "The filler needs to learn this type");
            T defaults{};
            std::vector<Json> before;
            defaults.VisitFields([&before](std::string_view, auto& field) { before.push_back(Engine::ToJson(field)); });
            std::size_t index = 0;
            value.VisitFields([&](std::string_view name, auto& field) {
                Fill(field);
                if (Engine::ToJson(field).Dump() == before[index++].Dump())
                    _atDefault.emplace_back(name);
            });
        }
    }

    /// The members that it could not move off their defaults.
    const std::vector<std::string>& AtDefault() const { return _atDefault; }

private:
    std::vector<std::string> _atDefault;
    int Next() { return _next++; }
    int _next = 11;
};

/// The paths, such as "gameLevelRecordData.1.Cash", at which two documents differ, with both values.
void Compare(const Json& expected, const Json& actual, const std::string& path, std::vector<std::string>& differences) {
    if (expected.IsObject() && actual.IsObject()) {
        for (const auto& member : expected.Members()) {
            const Json* other = actual.Find(member.key);
            const std::string at = path.empty() ? member.key : path + "." + member.key;
            if (!other)
                differences.push_back(at + " is missing");
            else
                Compare(member.value, *other, at, differences);
        }
        for (const auto& member : actual.Members())
            if (!expected.Find(member.key))
                differences.push_back((path.empty() ? "" : path + ".") + member.key + " is new");
    } else if (expected.IsArray() && actual.IsArray() && expected.Items().size() == actual.Items().size()) {
        for (std::size_t i = 0; i < expected.Items().size(); ++i)
            Compare(expected.Items()[i], actual.Items()[i], path + "." + std::to_string(i), differences);
    } else if (expected.Dump() != actual.Dump()) {
        differences.push_back(path + ": " + expected.Dump() + " became " + actual.Dump());
    }
}

std::vector<std::string> Differences(const Json& expected, const Json& actual) {
    std::vector<std::string> differences;
    Compare(expected, actual, "", differences);
    return differences;
}

class RoundTrip : public GameTest {
protected:
    /// A record that the first prison can be entered on, with no member at its default.
    static GameRecord Planted() {
        GameRecord record;
        NonDefaultFiller filler;
        filler.Fill(record);
        EXPECT_THAT(filler.AtDefault(), testing::IsEmpty());
        // What the rules of the game fix: a version that is written, a rank that the tables know, the prisons there
        // are, today's date and hour, and a player who was here a moment ago.
        record.version = GameRecordVersion::GlobalTimeToLeveTime;
        record.officerLevel = 3;
        record.levelProgress = 1;
        record.LastSavedBundleVersion = AppConfig::Instance().BundleVersionCode;
        record.lastSynDate = TimeManager::GetDateStr();
        record.lastHour = TimeManager::GetCurrentHour();
        record.accelerationPower = 0.5f;
        record.currentGameLevel = GameLevelConfig::Instance().firstGameLevelId;
        // Entering a prison marks the comic as seen.
        record.CompletedGuide.insert(record.CompletedGuide.begin(), GuideId::Comic);
        const GameLevelRecordData planted = record.gameLevelRecordData.begin()->second;
        record.gameLevelRecordData.Clear();
        for (const PrisonLevelInfo& level : TableManager::TbPrisonLevel().DataList()) {
            GameLevelRecordData& prison = record.gameLevelRecordData[level.Id] = planted;
            // Within what the prison may hire, and not what a prison starts with, which a staff that loaded nothing
            // would take.
            if (const auto* staffing = TableManager::TbPrisonLevelOfficial().GetOrDefault(level.Id))
                for (const PrisonOfficialInfo& terms : staffing->OfficialList)
                    prison.StaffCount(terms.Type) = std::min(terms.InitialNumber + 1, terms.MaxNumber);
            for (auto& [cellId, cell] : prison.PrisonerRoomRecord)
                for (PrisonerRecordData& prisoner : cell.PrisonerList) {
                    prisoner.ActorId = AnyPrisonerActorId();
                    for (DynamicPressureData& pressure : prisoner.DynamicPressures)
                        pressure.Type = static_cast<int>(DynamicPressureType::Add_Current);
                }
        }
        GameLevelRecordData& current = record.gameLevelRecordData[record.currentGameLevel];
        current.GameHour = 10;
        current.GameMinute = 30;
        current.GameDay = 2;
        current.LatestLvActiveTimeStamp = Engine::Time::Now();
        // Official business keeps only events that its tables know, and deals every event into one of the rounds.
        // (The tables hold no event that is handed out first, so the event on offer is a whack-a-mole.)
        const auto& events = TableManager::TbOfficialEvent().DataList();
        OfficialEventRecordState& event = record.OfficialBusiness.EventStates.at(0);
        event.PriorityOfficialEventId.reset();
        event.OfficialEventId = 1;
        event.OfficialEventLevelId = TableManager::TbWhackMoleLevel().DataList().at(0).Id;
        if (const auto& priority = TableManager::TbPriorityOfficialEvent().DataList(); !priority.empty())
            event = {priority[0].Id, priority[0].OfficialEventId, priority[0].OfficialEventLevelId, event.EventTimeout};
        record.OfficialBusiness.A_RoundOfficialEventIds = {events.at(0).Id};
        record.OfficialBusiness.B_RoundOfficialEventIds.clear();
        for (std::size_t i = 1; i < events.size(); ++i)
            record.OfficialBusiness.B_RoundOfficialEventIds.push_back(events[i].Id);
        // The court keeps as many side cases on offer as it is told to, of cases that its tables know, and counts the
        // progress through its order of cases under that order's id.
        const auto& sideCases = TableManager::TbTrialGeneralCase().DataList();
        record.ActiveGeneralCaseList.clear();
        for (int i = 0; i < TrialConfig::Instance().GeneralCaseActiveCount; ++i)
            record.ActiveGeneralCaseList.push_back(sideCases.at(i).Id);
        record.GeneralCasePassedDic[TableManager::TbTrialConfig().DataList().at(0).ActiveFixedOrderTable] = 2;
        // Every jailer of the table has a record once the collected jailers have started, and a mission stands at a
        // point of the map, finished, so that no step of the dispatch changes it.
        for (const auto& jailer : TableManager::TbHoldJailer().DataList())
            record.HoldJailerDataDic.TryAdd(jailer.Id, {jailer.Id, 0, 0});
        DispatchRecord mission = record.dispatchRecordDic.begin()->second;
        mission.Id = TableManager::TbDispatch().DataList().at(0).Id;
        mission.AreaId = TableManager::TbDispatchPoint().DataList().at(0).Id;
        mission.StageType = DispatchStageType::Completed;
        record.dispatchRecordDic = {{mission.AreaId, mission}};
        // The shop keeps a state for each row of its table.
        const ShopItemRecordData goods = record.ShopRecordDataDic.begin()->second;
        record.ShopRecordDataDic.Clear();
        for (const PrisonShopInfo& row : TableManager::TbShop().DataList()) {
            ShopItemRecordData& state = record.ShopRecordDataDic[row.Id] = goods;
            state.ItemID = row.Id;
        }
        // The next run is told of today's rank as the one before.
        record.lastExitOfficerLevel = record.officerLevel;
        record.lastExitOfficerExp = record.officerExp;
        return record;
    }

    static int AnyPrisonerActorId() {
        for (const Actor& actor : TableManager::TbActor().DataList())
            if (actor.As<Prisoner>())
                return actor.Id;
        throw Engine::Error("No actor is a prisoner");
    }

    void StartOn(const GameRecord& record) {
        if (const auto saver = RecordManager::Current())
            saver->WaitForWrites();
        const SaveFolder folder(RecordManager::SaveFolderPath());
        std::filesystem::remove_all(folder.Path());
        folder.Write("SaveData-2030-01-01-08-00-00.sav", IOUtils::RijndaelEncrypt(record.Serialize()));
        Restart();
    }

    /// Saves through the real game, and reads the file back.
    Json SaveNow() {
        { const ScopedTransaction transaction(ETransactionName::GemChange); }
        return game.Record();
    }
};

/// What a save changes on purpose: the header, the values that run on while the prison runs, the rate prompt that
/// waited for the main page, and the records that entering the prison makes for its rooms, items and quests.
Json Expected(const GameRecord& planted, const Json& saved) {
    Json expected = Engine::ToJson(planted);
    expected.Set("dateTime", saved["dateTime"]);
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
    for (const PrisonShopInfo& row : TableManager::TbShop().DataList())
        if (row.ItemValue == -1)
            if (Json* price = at(expected, "ShopRecordDataDic." + std::to_string(row.Id) + ".SavedPrice"))
                *price = *at(const_cast<Json&>(saved), "ShopRecordDataDic." + std::to_string(row.Id) + ".SavedPrice");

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
    const GameRecord planted = Planted();
    StartOn(planted);
    const Json saved = SaveNow();
    const std::vector<std::string> differences = Differences(Expected(planted, saved), saved);
    std::string text;
    for (const std::string& d : differences)
        text += d + "\n";
    EXPECT_THAT(differences, testing::IsEmpty()) << text;

    // In a save, the running prison's record is the level's copy with the part of each of the prison's managers
    // written over it. For a pass through the file to show a manager that writes nothing, the copy keeps only what the
    // level itself keeps there.
    constexpr std::string_view kTheLevelsOwn[] = {
        "AssignedConstableCharaList", "HasEntered",     "registerDay", "activeTime", "getOfflineIncomeDay",
        "LatestLvActiveTimeStamp",    "LevelTotalTime", "Cash"};
    GameLevelRecordData& copy = GameLevelManager::Instance()->GetGameLevel(planted.currentGameLevel);
    const Json full = Engine::ToJson(copy);
    Json blank = Engine::ToJson(GameLevelRecordData{});
    for (const std::string_view member : kTheLevelsOwn)
        blank.Set(member, full[member]);
    copy = Engine::FromJson<GameLevelRecordData>(blank, Engine::Decoder::Rules::Stored, "the blank record");

    const Json again = SaveNow();
    const std::string prison = std::to_string(planted.currentGameLevel);
    const std::vector<std::string> lost =
        Differences(saved["gameLevelRecordData"][prison], again["gameLevelRecordData"][prison]);
    EXPECT_THAT(lost, testing::IsEmpty()) << "No manager of the prison wrote these: " << testing::PrintToString(lost);
}

} // namespace
} // namespace Gaolwick
