// A bare yard with characters whose states a test chooses, driven each frame as a manager would drive them.
#pragma once

#include "game/prison/actors/actor_controller.h"
#include "support/engine_test.h"

namespace Gaolwick {

class PuppetActor : public ActorController {
public:
    /// Leaves what he is doing, at once or as soon as that lets him, and runs `state`.
    template <class T>
    T& Run(std::shared_ptr<T> state, bool forced = true) {
        const std::string id = std::to_string(++_runs);
        _machine->AddState(id, state);
        _machine->RequestStateChange(id, forced);
        return *state;
    }

    void OnUpdate() override;

    bool isSimulated = true;

private:
    void FsmInit() override;

    std::shared_ptr<Engine::StateMachine<>> _machine;
    int _runs = 0;
};

class ActorTest : public EngineTest {
protected:
    static constexpr int kCookRow = 3001;

    ActorTest();

    /// The yard reaches 20 from the origin each way.
    PuppetActor& Spawn(float x, float z);

    /// False when it has not come about within a minute.
    template <class Condition>
    bool RunUntil(Condition condition) {
        for (int frame = 0; frame < 3600 && !condition(); ++frame)
            RunFrames();
        return condition();
    }
};

} // namespace Gaolwick
