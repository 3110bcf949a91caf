#include "game/config/table_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/ordered_map.h"
#include "engine/core/run_state.h"
#include "game/framework/language/loc.h"

namespace Cfg::Gaolwick {

namespace {

constexpr int kDefaultPenaltyPrice = 30;

/// The tables, and the maps derived from them. In each map, the first row for a key wins.
struct Loaded {
    explicit Loaded(const Tables::Loader& loader) : tables(loader) {
        for (const PrisonItemInfo& item : tables.TbPrisonItem.DataList())
            itemNames.TryAdd(item.Type, item.Name);
        for (const PrisonRoomInfo& room : tables.TbPrisonRoom.DataList())
            roomNames.TryAdd(room.Type, room.Name);
        for (const PrisonShopInfo& goods : tables.TbShop.DataList()) {
            if (goods.ItemType == ShopItemType::Penalty)
                penaltyPrices.TryAdd(goods.ItemValue, goods.CostValue);
        }
    }

    Tables tables;
    Engine::OrderedMap<PrisonItemType, std::string> itemNames;
    Engine::OrderedMap<PrisonRoomType, std::string> roomNames;
    Engine::OrderedMap<int, int> penaltyPrices;
};

std::unique_ptr<Loaded>& Storage() {
    return Engine::RunState<std::unique_ptr<Loaded>>();
}

const Loaded& RequireLoaded() {
    if (!Storage())
        throw Engine::Error("The data tables have not been loaded");
    return *Storage();
}

} // namespace

void TableManager::Init() {
    // One file after another, on this thread. Workers that parsed the files ahead shortened the start only where cores
    // stood idle, and lengthened it in processor time everywhere, as each worker's heap took fresh memory of its own.
    if (!Storage())
        Storage() = std::make_unique<Loaded>(
            [](const std::string& fileName) { return Engine::Assets::LoadJson("Data/" + fileName); });
}

const Tables& TableManager::All() {
    return RequireLoaded().tables;
}

std::string TableManager::GetItemName(PrisonItemType itemType) {
    return ::Gaolwick::Loc::GetText(RequireLoaded().itemNames.GetOr(itemType));
}

std::string TableManager::GetRoomName(PrisonRoomType roomType) {
    return ::Gaolwick::Loc::GetText(RequireLoaded().roomNames.GetOr(roomType));
}

int TableManager::GetPenaltyPrice(int instrumentId) {
    return RequireLoaded().penaltyPrices.GetOr(instrumentId, kDefaultPenaltyPrice);
}

int TableExtensions::GetUnlockMap(const PrisonOfficerLevelInfo& officerLevel) {
    for (const PrisonLevelInfo& prison : TableManager::TbPrisonLevel().DataList()) {
        if (prison.PlayerLevel == officerLevel.Id && prison.PlayerLevel != 1)
            return prison.Id;
    }
    return -1;
}

} // namespace Cfg::Gaolwick
