// Messages by which actors, and the things that they use, announce themselves.
#pragma once

#include "engine/core/message.h"

namespace Gaolwick {
// Declarations are enough here, as the messages only name these types inside a Ref. A listener
// that uses the object includes its real header.
class ActorController;
class ActorQueue;
class CleanClothesPoint;
class FoodStoragePoint;
class InteractionBase;
class InteractionFixedGarbage;
} // namespace Gaolwick

namespace Gaolwick::Messages {

inline constexpr Engine::Message<Engine::Ref<ActorController>> OnNewActor{"OnNewActor"};
// Carries the same kind of reference as OnNewActor, so a listener that collects actors can find
// the one to drop.
inline constexpr Engine::Message<Engine::Ref<ActorController>> OnActorDisable{"OnActorDisable"};

inline constexpr Engine::Message<Engine::Ref<InteractionBase>> OnNewInteraction{"OnNewInteraction"};
inline constexpr Engine::Message<Engine::Ref<ActorQueue>> OnNewActorQueue{"OnNewActorQueue"};
inline constexpr Engine::Message<Engine::Ref<CleanClothesPoint>> OnNewCleanClothesPoint{"OnNewCleanClothesPoint"};
inline constexpr Engine::Message<Engine::Ref<FoodStoragePoint>> OnNewFoodStoragePoint{"OnNewFoodStoragePoint"};
inline constexpr Engine::Message<Engine::Ref<InteractionFixedGarbage>> OnNewGarbage{"OnNewGarbage"};
// Garbage has a message for each end of its life; the other interaction messages here announce
// only new objects.
inline constexpr Engine::Message<Engine::Ref<InteractionFixedGarbage>> OnGarbageDestroy{"OnGarbageDestroy"};

} // namespace Gaolwick::Messages
