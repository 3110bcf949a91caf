// What an investigation's author wires to a tap: calls by name on objects of the scene, such as a drawer's sequence
// that slides it open or the end of a clue's reveal.
//
//     <TapObjSingleAction DisableSelfWhenTap="true">
//       <Set field="TapAction">[{"target": "Lid", "call": "Play"}, {"target": "Chest", "call": "OnProcessDoneDelay",
//                                "value": 0.6}]</Set>
//     </TapObjSingleAction>
//
// "Show" and "Hide" switch the target on and off, and "Play" and "PlayBackward" play its `AnimationSequence` or its
// `PlayableDirector`; any other name goes to the target's `MiniGameCallReceiver`s. A name that nothing takes is an
// error.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

#include <string>
#include <vector>

namespace Gaolwick {

struct MiniGameCall {
    /// The calling object's own when empty.
    Engine::Ref<Engine::SceneObject> target;
    std::string call;
    float value = 0;

    FIELDS(target, call, value)
};

/// An authored event: its calls, in order.
using MiniGameEvent = std::vector<MiniGameCall>;

/// Implemented by the components of an investigation whose operations its events may call.
class MiniGameCallReceiver {
public:
    /// Returns false when it has no operation of this name.
    virtual bool OnMiniGameCall(std::string_view name, float value) = 0;

protected:
    ~MiniGameCallReceiver() = default;
};

void Invoke(const MiniGameEvent& event, Engine::SceneObject& self);

} // namespace Gaolwick
