/*
 * Builds the entries that the upgrade page lists and the preview of what the next level changes.
 * An ordinary room gives one entry per item. For a block of cells, the matching furniture of the
 * built cells is merged into shared entries, and a last entry stands for the cell to build next.
 * The preview reads only the entry's Item, which represents the whole group.
 */
#include "game/prison/level/pages/item_upgrade_list_data.h"

#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {

using Engine::Ref;

ItemUpgradeListData::List ItemUpgradeListData::OfRoom(const RoomInstance& room) {
    List entries;
    for (const Ref<ItemInstance>& item : room.ItemInstanceList())
        entries.push_back({.Item = item, .ItemInstanceList = {item}});
    return entries;
}

ItemUpgradeListData::List ItemUpgradeListData::OfCells(const std::vector<Ref<RoomInstance>>& cells) {
    List entries;
    Ref<RoomInstance> next;
    // The list must hold at least one cell, since front() of an empty vector is undefined. The
    // first cell is also the fallback when none is built or can be built.
    Ref<RoomInstance> lastBuilt = cells.front();
    int builtCount = 0;
    for (const Ref<RoomInstance>& cell : cells) {
        if (!next && (cell->State() == RoomState::Allow || cell->State() == RoomState::Unlocking))
            next = cell;
        if (!cell->IsUnlocked())
            continue;
        lastBuilt = cell;
        ++builtCount;
        const RoomInstance::Items& items = cell->ItemInstanceList();
        // Furniture is matched by position, so cells must list theirs in the same order. Two built
        // cells with A, B and C, D give the groups A, C and B, D, represented by A and B.
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The index rises by one and a missing entry is added at once, so the access below
            // stays in range.
            if (i == entries.size())
                entries.push_back({.Item = items[i]});
            entries[i].ItemInstanceList.push_back(items[i]);
        }
    }
    // With two cells built and a third allowed, this entry holds the third cell and the number 2.
    // With none left to build it holds the last built one.
    entries.push_back({.Cell = next ? next : lastBuilt, .AllRoomNumber = builtCount});
    return entries;
}

std::vector<AttributePreview> ItemUpgradeListData::GetAttributeList() const {
    std::vector<AttributePreview> list;
    if (!Item)
        return list;
    const ItemAttributes current = Item->GetModifier();
    const ItemAttributes difference = Item->GetNextLevelDifference();
    // The member pointers may have different types, hence auto and the casts to float. An
    // attribute at 0 that gains 2 is still listed; only one that is 0 and stays 0 is left out.
    const auto add = [&](auto attribute, PropertyIcon icon) {
        if (current.*attribute != 0 || difference.*attribute != 0)
            list.push_back({static_cast<float>(current.*attribute), static_cast<float>(difference.*attribute), icon});
    };
    add(&ItemAttributes::Cleanliness, PropertyIcon::Cleanliness);
    add(&ItemAttributes::Satiety, PropertyIcon::Satiety);
    add(&ItemAttributes::Safety, PropertyIcon::Safety);
    add(&ItemAttributes::Mood, PropertyIcon::Mood);
    add(&ItemAttributes::Health, PropertyIcon::Health);
    add(&ItemAttributes::Comfort, PropertyIcon::Comfort);
    add(&ItemAttributes::Wood, PropertyIcon::Wood);
    add(&ItemAttributes::Water, PropertyIcon::Water);
    add(&ItemAttributes::InteractioTime, PropertyIcon::Time);
    add(&ItemAttributes::Hp, PropertyIcon::Hp);
    add(&ItemAttributes::Damage, PropertyIcon::Damage);
    add(&ItemAttributes::MoveSpeed, PropertyIcon::MoveSpeed);
    add(&ItemAttributes::View, PropertyIcon::View);
    // These two must follow the supplied wood and water above: the header searches by icon and
    // keeps the last match.
    add(&ItemAttributes::OccupyWater, PropertyIcon::Water);
    add(&ItemAttributes::OccupyWood, PropertyIcon::Wood);
    add(&ItemAttributes::Subsidy, PropertyIcon::Money);
    return list;
}

} // namespace Gaolwick
