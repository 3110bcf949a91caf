// The base of the three mini-game levels. A level is made from its event's template by the host, under the host, and
// destroyed by it when the game is left or played again; the routines that it starts die with it.
#pragma once

#include "engine/render/virtual_camera.h"
#include "engine/scene/component.h"
#include "game/framework/tasks/coroutine_ex.h"

#include <memory>

namespace Gaolwick {

struct OfficialEventState;

class OfficialBusinessGameLevel : public Engine::Component {
public:
    /// The view of the game, raised by the host while the game runs.
    Engine::Ref<Engine::VirtualCamera> Camera;
    /// Set by the host before `InitLevel`.
    std::shared_ptr<OfficialEventState> TargetEventState;

    /// Every level has its own; the base's throw.
    virtual void InitLevel(int levelId);
    virtual Engine::Routine StartGame();
    /// Pauses what does not run in the official-business pause group.
    virtual void SetPause(bool pause);

    /// At the end of a game, once its panel was answered: a win pays the prison event that led here, if any, and
    /// leaves; a loss plays again after a retry, or else leaves and ends that event unpaid.
    static void ReportToHost(bool isWon, bool isRetry);

    /// Runs the routine in the official-business pause group, for as long as the level lives.
    void StartCoroutine(Engine::Routine routine);
    void StopAllCoroutines();

    void OnCreate() override;
    void OnDisable() override { StopAllCoroutines(); }
    void OnDestroy() override { StopAllCoroutines(); }

    FIELDS(Camera)

private:
    std::vector<CoroutineHandle> _allCoroutines;
};

} // namespace Gaolwick
