// The countdown that floats over a building site. It takes no touches: they go through to the room.
#pragma once

#include "engine/ui/text.h"
#include "game/framework/ui/controls/circular_progress_bar.h"

namespace Gaolwick {

class RoomInstance;

class RoomUnlockingSceneUi : public Engine::Component {
public:
    static Engine::Ref<RoomUnlockingSceneUi> Show(RoomInstance& target);
    /// Goes back to its pool.
    void Close();

    void OnBuilt() override { _originScale = Object().LocalScale().x; }
    void OnUpdate() override;

private:
    void Init(RoomInstance& target);

    Engine::Ref<CircularProgressBar> _progressBar;
    Engine::Ref<Engine::Text> _timeText;
    Engine::Ref<Engine::Text> _roomNameText;

    Engine::Ref<RoomInstance> _target;
    float _originScale = 1;

    FIELDS(_progressBar, _timeText, _roomNameText)
};

} // namespace Gaolwick
