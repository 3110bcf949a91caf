// Lets the prison live on for a while during a hearing, with no fight or rebellion breaking out, and then holds it
// still until the hearing ends.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"

namespace Gaolwick {

class InCaseSimRunningHandler : public Engine::Referable {
public:
    void Init(Engine::Callback<> pauseSimAction, Engine::Callback<> resumeSimAction);
    void OnInCaseHourPass();
    void Dispose();

private:
    Engine::Callback<> _pauseAction;
    Engine::Callback<> _resumeAction;
    int _gameHourWhenCaseStart = 0;
    bool _isHourPassListenerRunning = false;
    bool _isBlocking = false;
};

} // namespace Gaolwick
