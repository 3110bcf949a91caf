#include "game/root/record_check.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/app_util.h"
#include "game/framework/assets/dynamic_pressure.h"
#include "game/framework/save/game_record.h"
#include "game/framework/save/range_fitter.h"
#include "game/prison/level/economy/economy_config.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Gaolwick::RecordCheck {
namespace {

/// Far beyond every honest number.
constexpr double kLargestWhole = 1.5e9;
constexpr double kLargestReal = 1e12;
/// Whole numbers are loaded as no more than this, so that counting on cannot make a sound record look damaged. It is
/// also where the account's counts stop, so that whatever the game holds, it can save and load.
constexpr int kLargestLoaded = AccountManager::kMaxBalance;
static_assert(kLargestLoaded < kLargestWhole);
/// Super accelerations are banked one video after another, with no cap: far more than a player watches in a row.
constexpr int kMostSuperAccelerationsBanked = 20;
/// The members that are summed with saturation, or that hold a code, and so may have any value.
constexpr std::string_view kUnbounded[] = {"analytics", "officerExp", "lastExitOfficerExp", "Cash",
                                           "LastSavedBundleVersion"};

template <Engine::DescribedEnum E>
bool IsEnumerator(E value) {
    return std::ranges::count(Engine::Enumerators<E>(), static_cast<int>(value), &Engine::Enumerator::value) > 0;
}

/// Calls `visit(name, value)` for every value of a record, however deep. Elements go by their collection's name.
template <class Visit>
struct Walker {
    Visit visit;

    template <class T>
    void operator()(std::string_view name, T& value) {
        visit(name, value);
        if constexpr (Engine::Described<T>)
            value.VisitFields(*this);
    }
    template <class T>
    void operator()(std::string_view name, std::optional<T>& value) {
        if (value)
            (*this)(name, *value);
    }
    template <class T>
    void operator()(std::string_view name, std::vector<T>& list) {
        for (T& item : list)
            (*this)(name, item);
    }
    template <class K, class V>
    void operator()(std::string_view name, Engine::OrderedMap<K, V>& map) {
        for (auto& [key, value] : map)
            (*this)(name, value);
    }
};

template <class T>
bool MakesSense([[maybe_unused]] const T& value) {
    if constexpr (std::is_arithmetic_v<T>)
        return std::abs(static_cast<double>(value)) <= (std::is_integral_v<T> ? kLargestWhole : kLargestReal);
    else
        return true;
}
bool MakesSense(RoomState state) {
    return IsEnumerator(state);
}
bool MakesSense(const ItemRecordData& item) {
    return item.Level >= 0;
}
bool MakesSense(const DynamicPressureData& term) {
    return IsEnumerator(DynamicPressureType{term.Type});
}

void FitWholeNumbers(GameRecord& record) {
    record.VisitFields(Walker{[]<class T>(std::string_view, [[maybe_unused]] T& value) {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, unsigned>)
            value = static_cast<T>(std::clamp<std::int64_t>(value, -kLargestLoaded, kLargestLoaded));
    }});
}

void FitStaff(int prisonId, GameLevelRecordData& prison) {
    if (const PrisonLevelOfficialInfo* staffing = TableManager::TbPrisonLevelOfficial().GetOrDefault(prisonId)) {
        for (const PrisonOfficialInfo& terms : staffing->OfficialList) {
            int& count = prison.StaffCount(terms.Type);
            count = std::max(0, std::min(count, terms.MaxNumber));
        }
    }
}

/// Two prisoners cannot share a place, and one who can never appear would hold his for ever.
void FitPrisoners(PrisonerRoomRecordData& cell) {
    std::set<std::pair<int, int>> takenPlaces;
    std::erase_if(cell.PrisonerList, [&takenPlaces](const PrisonerRecordData& prisoner) {
        const Actor* actor = TableManager::TbActor().GetOrDefault(prisoner.ActorId);
        return !actor || !actor->As<Prisoner>() ||
               !takenPlaces.emplace(prisoner.BedItemInstanceId, prisoner.BedIndex).second;
    });
}

/// A mission at a point of the map, or of a kind, that the tables do not know would stop the missions at every step: it
/// is dropped, and the jailers whom it held come home.
void FitMissions(GameRecord& record) {
    std::vector<int> unknown, freed;
    for (const auto& [pointId, mission] : record.dispatchRecordDic)
        if (mission.AreaId != pointId || !TableManager::TbDispatchPoint().GetOrDefault(pointId) ||
            !TableManager::TbDispatch().GetOrDefault(mission.Id)) {
            unknown.push_back(pointId);
            freed.insert(freed.end(), mission.HoldJailerUsed.begin(), mission.HoldJailerUsed.end());
        }
    for (const int pointId : unknown)
        record.dispatchRecordDic.Remove(pointId);
    std::erase_if(record.occupiedJailerList, [&freed](int jailer) { return std::ranges::count(freed, jailer) > 0; });
}

/// After the clock has been set back, whatever began "in the future" would keep the player waiting until then.
void FitToClock(GameRecord& record) {
    const Engine::DateTime now = Engine::Time::Now();
    record.LastUnlockSubsidyTime = std::min(record.LastUnlockSubsidyTime, AppUtil::GetNow());
    for (auto& [id, watched] : record.lastAccBuildAdTimes)
        watched = std::min(watched, now);
    record.QuickPassAdWatchTime = std::min(record.QuickPassAdWatchTime, now);
    record.DoubleGainEndTime =
        std::min(record.DoubleGainEndTime, now.AddSeconds(EconomyConfig::Instance().DoubleGainSecondMax));
    record.superAccelerationEndTime =
        std::min(record.superAccelerationEndTime,
                 now.AddSeconds(kMostSuperAccelerationsBanked * EconomyConfig::Instance().SuperAccelerationDuration));
    record.firstLoginDate = std::min(record.firstLoginDate, now);
    // The date of the latest daily reset stays, even one ahead of the clock: the day's counts were spent on that date,
    // and a clock put forward to it again must not find them full once more.
    // The prisons' activity stamps are kept as they are: one that lies ahead shows that the clock has been set back,
    // and the time until the clock is there again has been counted, online or offline, already.
}

/// A record whose progress says that prisons were played, but which lacks what playing them leaves, would be loaded as
/// a near-new game and push the real saves out.
std::optional<std::string> FindHollow(const GameRecord& record) {
    if (record.levelProgress < 1)
        return std::nullopt;
    const bool holdsEveryPrison =
        std::ranges::all_of(TableManager::TbPrisonLevel().DataList(), [&](const auto& prison) {
            return prison.Id > record.levelProgress || record.gameLevelRecordData.Contains(prison.Id);
        });
    if (!holdsEveryPrison || (record.IsFirstGameLevel && !record.gameLevelRecordData.Contains(record.currentGameLevel)))
        return "gameLevelRecordData";
    if (record._roomRecordData.IsEmpty())
        return "_roomRecordData";
    return std::nullopt;
}

/// Brings every member of the record into the range that its part gives it.
void FitRanges(GameRecord& record, RangeFitter::Mode mode) {
    RangeFitter fitter(mode, [](const std::string& path, const std::string& what) {
        Engine::Log::Warning("The save's " + path + ": " + what);
    });
    record.VisitParts([&fitter](auto& part) { fitter.Fit(part); });
}

} // namespace

std::optional<std::string> FindDamage(const GameRecord& record) {
    // Taken for a new player's, such a record would push the real saves out.
    if (record.version <= GameRecordVersion::NoRecord)
        return "version";
    if (record.officerLevel < 1)
        return "officerLevel";
    try {
        FitRanges(const_cast<GameRecord&>(record), RangeFitter::Mode::FindDamage);
    } catch (const RangeFitter::Damaged& error) {
        return error.what();
    }
    std::optional<std::string> damaged = FindHollow(record);
    const_cast<GameRecord&>(record).VisitFields(Walker{[&damaged](std::string_view name, const auto& value) {
        if (!damaged && !MakesSense(value) && std::ranges::count(kUnbounded, name) == 0)
            damaged = name;
    }});
    return damaged;
}

void Fit(GameRecord& record) {
    FitWholeNumbers(record);
    for (auto& [prisonId, prison] : record.gameLevelRecordData) {
        FitStaff(prisonId, prison);
        for (auto& [cellId, cell] : prison.PrisonerRoomRecord)
            FitPrisoners(cell);
    }
    FitMissions(record);
    // A new player's record holds no values: every manager takes its defaults.
    if (!record.IsNewGame())
        FitRanges(record, RangeFitter::Mode::Fit);
    FitToClock(record);
}

} // namespace Gaolwick::RecordCheck
