#include "game/root/record_check.h"

#include "engine/core/time.h"
#include "game/config/table_manager.h"
#include "game/framework/app_util.h"
#include "game/framework/assets/dynamic_pressure.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/save/game_record.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Gaolwick::RecordCheck {
namespace {

/// Far beyond every honest number, and far enough from the types' limits for counting to go on.
constexpr double kLargestWhole = 1.5e9;
constexpr double kLargestReal = 1e12;
/// The members that are summed with saturation, or that hold a code, and so may have any value.
constexpr std::string_view kUnbounded[] = {"analytics", "officerExp", "Cash", "LastSavedBundleVersion"};

template <Engine::DescribedEnum E>
bool IsEnumerator(E value) {
    return std::ranges::count(Engine::Enumerators<E>(), static_cast<int>(value), &Engine::Enumerator::value) > 0;
}

/// Walks every value of a record.
class DamageFinder {
public:
    std::optional<std::string> damaged;

    template <class T>
    void operator()(std::string_view name, const T& value) {
        if (!IsSound(value) && std::ranges::count(kUnbounded, name) == 0 && !damaged)
            damaged = name;
    }

private:
    template <class T>
    bool IsSound(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            return std::abs(static_cast<double>(value)) <= (std::is_integral_v<T> ? kLargestWhole : kLargestReal);
        } else if constexpr (Engine::Described<T>) {
            const_cast<T&>(value).VisitFields(*this);
            return MakesSense(value);
        } else {
            return true;
        }
    }
    template <class T>
    bool IsSound(const std::optional<T>& value) {
        return !value || IsSound(*value);
    }
    template <class T>
    bool IsSound(const std::vector<T>& list) {
        return std::ranges::all_of(list, [this](const T& item) { return IsSound(item); });
    }
    template <class K, class V>
    bool IsSound(const Engine::OrderedMap<K, V>& map) {
        for (const auto& [key, value] : map)
            if (!IsSound(value))
                return false;
        return true;
    }

    static bool MakesSense(const auto&) { return true; }
    static bool MakesSense(const RoomRecordData& room) { return IsEnumerator(room.State); }
    static bool MakesSense(const ItemRecordData& item) { return item.Level >= 0; }
    static bool MakesSense(const DynamicPressureData& term) { return IsEnumerator(DynamicPressureType{term.Type}); }
};

int& StaffCount(GameLevelRecordData& prison, PrisonOfficialType kind) {
    switch (kind) {
    case PrisonOfficialType::Cook:
        return prison.CookCount;
    case PrisonOfficialType::Doctor:
        return prison.DoctorCount;
    case PrisonOfficialType::Factotum:
        return prison.FactotumCount;
    default:
        return prison.JailerCount;
    }
}

void FitStaff(int prisonId, GameLevelRecordData& prison) {
    if (const PrisonLevelOfficialInfo* staffing = TableManager::TbPrisonLevelOfficial().GetOrDefault(prisonId)) {
        for (const PrisonOfficialInfo& terms : staffing->OfficialList) {
            int& count = StaffCount(prison, terms.Type);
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

/// After the clock has been set back, whatever began "in the future" would keep the player waiting until then.
void FitToClock(GameRecord& record) {
    const Engine::DateTime now = Engine::Time::Now();
    record.LastUnlockSubsidyTime = std::min(record.LastUnlockSubsidyTime, AppUtil::GetNow());
    for (auto& [id, watched] : record.lastAccBuildAdTimes)
        watched = std::min(watched, now);
    record.QuickPassAdWatchTime = std::min(record.QuickPassAdWatchTime, now);
    record.DoubleGainEndTime =
        std::min(record.DoubleGainEndTime, now.AddSeconds(GameConfig::Instance().DoubleGainSecondMax));
}

} // namespace

std::optional<std::string> FindDamage(const GameRecord& record) {
    // Taken for a new player's, such a record would push the real saves out.
    if (record.version <= GameRecordVersion::NoRecord)
        return "version";
    if (record.officerLevel < 1)
        return "officerLevel";
    DamageFinder finder;
    const_cast<GameRecord&>(record).VisitFields(finder);
    return finder.damaged;
}

void Fit(GameRecord& record) {
    record.officerLevel = std::min(record.officerLevel, TableManager::TbPrisonOfficerLevel().Count());
    record.levelProgress = std::clamp(record.levelProgress, 0, TableManager::TbPrisonLevel().Count());
    record.fixedEventIndex = std::max(record.fixedEventIndex, 0);
    record.accelerationPower = Engine::Clamp01(record.accelerationPower);
    for (auto& [prisonId, prison] : record.gameLevelRecordData) {
        FitStaff(prisonId, prison);
        for (auto& [cellId, cell] : prison.PrisonerRoomRecord)
            FitPrisoners(cell);
    }
    FitToClock(record);
}

} // namespace Gaolwick::RecordCheck
