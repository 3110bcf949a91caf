// Messages about the prison: its rooms and items, and the boosts that speed it up.
#pragma once

#include "engine/core/message.h"

namespace Gaolwick {
class ActorController;
class ItemInstance;
class RoomInstance;
} // namespace Gaolwick

namespace Gaolwick::Messages {

inline constexpr Engine::Message<> OnGameLevelEnter{"OnGameLevelEnter"};

/// Also sent for each finished room when a prison is entered.
inline constexpr Engine::Message<Engine::Ref<RoomInstance>> OnRoomInstanceUnlocked{"OnRoomInstanceUnlocked"};
inline constexpr Engine::Message<Engine::Ref<RoomInstance>, Engine::Ref<ActorController>> OnActorEnterRoom{
    "OnActorEnterRoom"};
inline constexpr Engine::Message<Engine::Ref<RoomInstance>, Engine::Ref<ActorController>> OnActorLeaveRoom{
    "OnActorLeaveRoom"};
inline constexpr Engine::Message<Engine::Ref<ItemInstance>> OnItemUpgrade{"OnItemUpgrade"};

// The totals of wood, water and subsidy.
inline constexpr Engine::Message<> OnCostAttributeChange{"OnCostAttributeChange"};
inline constexpr Engine::Message<> OnCostAttributeChangeWood{"OnCostAttributeChangeWood"};
inline constexpr Engine::Message<> OnCostAttributeChangeWater{"OnCostAttributeChangeWater"};
inline constexpr Engine::Message<> OnPowerUpdate{"OnPowerUpdate"};

inline constexpr Engine::Message<> OnAccelerationStart{"OnAccelerationStart"};
inline constexpr Engine::Message<> OnAccelerationPowerFull{"OnAccelerationPowerFull"};
inline constexpr Engine::Message<> OnAccelerationPowerRunOut{"OnAccelerationPowerRunOut"};
inline constexpr Engine::Message<int> OnDoubleGainProgressChange{"OnDoubleGainProgressChange"}; ///< The new count.
inline constexpr Engine::Message<bool> OnAllowanceRefresh{"OnAllowanceRefresh"}; ///< Whether it is on offer.

} // namespace Gaolwick::Messages
