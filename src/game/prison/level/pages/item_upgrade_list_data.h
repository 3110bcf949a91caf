// The entries of the item-upgrade page's grid.
#pragma once

#include "engine/core/ref.h"
#include "game/framework/assets/property_icon.h"

#include <vector>

namespace Gaolwick {

class ItemInstance;
class RoomInstance;

struct AttributePreview {
    float current;
    /// What the next level adds.
    float difference;
    PropertyIcon icon;
};

/// An item of a room, the item at one position in all built cells of a group, or the group's next cell.
struct ItemUpgradeListData {
    using List = std::vector<ItemUpgradeListData>;

    /// One entry for each item.
    static List OfRoom(const RoomInstance& room);
    /// One entry for each position of an item in the built cells, and last the one that builds. `cells` is not empty.
    static List OfCells(const std::vector<Engine::Ref<RoomInstance>>& cells);

    bool IsRoom() const { return static_cast<bool>(Cell); }
    /// The attributes that the item has now or at its next level. Empty for a cell.
    std::vector<AttributePreview> GetAttributeList() const;

    Engine::Ref<ItemInstance> Item{};
    /// The item and, in a cell group, its twins.
    std::vector<Engine::Ref<ItemInstance>> ItemInstanceList{};

    /// The cell to build next or, when there is none, the last that was built.
    Engine::Ref<RoomInstance> Cell{};
    /// How many of the group's cells are built.
    int AllRoomNumber = 0;
};

} // namespace Gaolwick
