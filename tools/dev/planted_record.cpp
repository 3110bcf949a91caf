#include "dev/planted_record.h"

#include "engine/core/codec.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "game/config/table_manager.h"
#include "game/features/trial/trial_config.h"
#include "game/framework/assets/app_config.h"
#include "game/framework/assets/dynamic_pressure.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/save/save_cipher.h"
#include "game/framework/save/save_folder.h"
#include "game/framework/save/saved_range.h"
#include "game/framework/time/time_manager.h"
#include "game/prison/level/game_level_config.h"

#include <filesystem>
#include <memory>

namespace Dev {
namespace {

using namespace Gaolwick;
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

int AnyPrisonerActorId() {
    for (const Actor& actor : TableManager::TbActor().DataList())
        if (actor.As<Prisoner>())
            return actor.Id;
    throw Engine::Error("No actor is a prisoner");
}

} // namespace

GameRecord PlantedRecord() {
    GameRecord record;
    NonDefaultFiller filler;
    filler.Fill(record);
    if (!filler.AtDefault().empty()) {
        std::string members;
        for (const std::string& member : filler.AtDefault())
            members += (members.empty() ? "" : ", ") + member;
        throw Engine::Error("The planted record leaves these members at their defaults: " + members);
    }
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
    // The first jailer is collected, and is busy on the mission until it is collected.
    const int jailer = TableManager::TbHoldJailer().DataList().at(0).Id;
    record.HoldJailerDataDic = {{jailer, {jailer, 1, 2}}};
    for (const auto& other : TableManager::TbHoldJailer().DataList())
        record.HoldJailerDataDic.TryAdd(other.Id, {other.Id, 0, 0});
    const DispatchPointInfo& point = TableManager::TbDispatchPoint().DataList().at(0);
    DispatchRecord mission = record.dispatchRecordDic.begin()->second;
    mission.Id = TableManager::TbDispatch().DataList().at(0).Id;
    mission.AreaId = point.Id;
    mission.StageType = DispatchStageType::Completed;
    mission.HoldJailerUsed = {jailer};
    mission.RewardIncrease = point.RewardIncrease;
    record.dispatchRecordDic = {{mission.AreaId, mission}};
    // A special reward waits, whose hidden reward was chosen already.
    for (const auto& row : TableManager::TbDispatchSpecialReward().DataList()) {
        const int hidden = row.ChoiceA.RewardType == DispatchSpecialRewardType::Unknown   ? 1
                           : row.ChoiceB.RewardType == DispatchSpecialRewardType::Unknown ? 2
                                                                                          : 0;
        if (hidden != 0) {
            record.pendingSpecialRewards = {{.Id = row.Id, .HiddenChoice = hidden}};
            break;
        }
    }
    record.occupiedJailerList = {jailer};
    record.dispatchStock = MostDispatchStock();
    // Each id a row of its table, and each count within its limit (saved_range.h).
    record.hasGetLevelUpCash = {{2, true}};
    // The quests of a prison that is not open, which nothing sets up anew.
    const int laterPrison = TableManager::TbPrisonLevel().DataList().back().Id;
    record.questRecordDataDic = {{laterPrison, record.questRecordDataDic.begin()->second}};
    record.SevenDaysSignInCount = 3;
    record.AcquiredSevenDaysBonus = {{2, record.AcquiredSevenDaysBonus.begin()->second}};
    const int instrument = TableManager::TbPrisonTortureInstrument().DataList().at(0).Id;
    record.TortureInstrumentStates = {{instrument, {instrument, record.TortureInstrumentStates.begin()->second.Count}}};
    const int caseSet = TableManager::TbTrialVitalCaseSet().DataList().at(0).Id;
    record.VitalCasePassedDic = {{caseSet, record.VitalCasePassedDic.begin()->second}};
    record.InvestigatingCaseSet = {caseSet};
    record.CurrRandomGeneralCasePool.at(0).CaseID = sideCases.at(record.ActiveGeneralCaseList.size()).Id;
    record.TrialPermissionFree = MostFreeTrials();
    // The shop keeps a state for each row of its table.
    const ShopItemRecordData goods = record.ShopRecordDataDic.begin()->second;
    record.ShopRecordDataDic.Clear();
    for (const PrisonShopInfo& row : TableManager::TbShop().DataList()) {
        ShopItemRecordData& state = record.ShopRecordDataDic[row.Id] = goods;
        state.ItemID = row.Id;
        state.Discount = 50;
    }
    // The next run is told of today's rank as the one before.
    record.lastExitOfficerLevel = record.officerLevel;
    record.lastExitOfficerExp = record.officerExp;
    return record;
}

const std::vector<SavedFeature>& SavedFeatures() {
    static const std::vector<SavedFeature> features = {
        {"court",
         {"VitalCasePassedDic", "GeneralCasePassedDic", "InvestigatingCaseSet", "ActiveGeneralCaseList",
          "CurrRandomGeneralCasePool", "TrialPermissionFree", "TrialPermissionAds", "IsTrialAppPopActived",
          "VitalCaseSucceed", "GeneralCaseSucceed", "officerCase"}},
        {"official business", {"OfficialBusiness"}},
        {"dispatch",
         {"HoldJailerDataDic", "dispatchRecordDic", "occupiedJailerList", "dispatchStock", "lastAddStocTime",
          "pendingSpecialRewards", "ConstableCharaOwnedData", "GachaPermissionFreeDic", "GachaPermissionAds",
          "GachaPermissionAdsStartRecoverTime"}},
        {"shop",
         {"ShopRecordDataDic", "GoldVideoCount", "ShopPenaltyRefreshCount", "iapBuyTimes", "giftPacksBuyCountLeft",
          "isNoAds", "iapRevenue", "adRevenue"}},
        {"sign-in", {"SevenDaysSignInCount", "AcquiredSevenDaysBonus", "BonusAfterSevenDays", "lastSynDate"}},
        {"online rewards", {"VaildOnlineSeconds", "OnlineRewardGroupActiveTimeStamp", "CurrOnlineRewardGroup"}},
        {"festival",
         {"redEnvelopeAmount", "fuAmount", "questPassed", "questRecordList", "rewardPassed", "adSlotToday",
          "bigCashRecord"}},
        {"guides", {"CompletedGuide", "GuideCompleteDay", "WhackMoleGuideCompleted"}},
    };
    return features;
}

std::vector<std::string> FeatureMembersAtDefault(const Json& record) {
    const Json defaults = Engine::ToJson(GameRecord{});
    std::vector<std::string> atDefault;
    for (const SavedFeature& feature : SavedFeatures())
        for (const std::string_view member : feature.members)
            if (const Json* value = record.Find(member); !value || value->Dump() == defaults[member].Dump())
                atDefault.push_back(std::string(feature.name) + ": " + std::string(member));
    return atDefault;
}

Json WithEveryFeature(Json record) {
    GameRecord planted = PlantedRecord();
    // Another jailer collected, and sent on a mission that is out at the farthest point since a minute ago.
    const int jailer = TableManager::TbHoldJailer().DataList().at(1).Id;
    planted.HoldJailerDataDic[jailer] = {jailer, 1, 2};
    DispatchRecord out = planted.dispatchRecordDic.begin()->second;
    out.AreaId = TableManager::TbDispatchPoint().DataList().back().Id;
    out.StageType = DispatchStageType::Dispatching;
    out.StartTime = Engine::Time::Now().AddSeconds(-60);
    out.HoldJailerUsed = {jailer};
    planted.dispatchRecordDic[out.AreaId] = out;
    planted.occupiedJailerList.push_back(jailer);
    // Charms of each of the festival's kinds.
    planted.fuAmount = {3, 1, 4, 1, 5};

    const Json features = Engine::ToJson(planted);
    for (const SavedFeature& feature : SavedFeatures())
        for (const std::string_view member : feature.members)
            record.Set(member, features[member]);
    // A rank at which the missions run.
    return record.Set("officerLevel", std::max(record["officerLevel"].AsNumber(), 4.0));
}

Json RestartWithEveryFeature(GameDriver& game) {
    const Json planted = WithEveryFeature(game.Record());
    RecordManager::Current()->WaitForWrites();
    const SaveFolder folder(RecordManager::SaveFolderPath());
    std::filesystem::remove_all(folder.Path());
    folder.Write("SaveData-2030-01-01-08-00-00.sav", IOUtils::RijndaelEncrypt(planted.Dump()));
    game.Restart();
    game.UntilInPrison();
    return planted;
}

} // namespace Dev
