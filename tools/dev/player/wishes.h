// What a sensible player wants to buy next. It only reads the game.
#pragma once

#include "engine/core/ref.h"
#include "game/config/enums/prison_enums.h"

#include <optional>

namespace Gaolwick {
class ItemInstance;
class RoomInstance;
} // namespace Gaolwick

namespace Dev {

/// An item's next level, a room to build or somebody to hire. Exactly one of the three is set.
struct Wish {
    Engine::Ref<Gaolwick::ItemInstance> item{};
    Engine::Ref<Gaolwick::RoomInstance> plot{};
    std::optional<Gaolwick::PrisonOfficialType> staff{};

    /// In cash.
    int price = 0;
    /// How many times its price it is worth to the player; 1 for an ordinary piece of furniture.
    float appeal = 1;
    bool isAffordable = false;
};

/// The best bargain that the rank allows, which the player saves up for. When that lacks wood or water, it is the
/// cheapest source of it instead. None when nothing is left to buy. Throws when no rank would bring enough of either.
std::optional<Wish> NextWish();

/// The place in its table of the instrument for the lesson that the quest asks for. None unless one is asked for and
/// can be paid.
std::optional<int> NextLesson();

/// Whether every room of the running prison stands.
bool IsEveryRoomBuilt();
/// The rooms built or being built, the items' levels and the staff of the running prison: what purchases add to.
int Holdings();
/// Whether every item of the running prison that cash can buy is at its last level.
bool IsEveryItemFinished();

} // namespace Dev
