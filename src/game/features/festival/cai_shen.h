// The fortune god, who walks the prison during the New Year event from one patrol point to the next and carries the
// warden's red envelopes. One envelope comes every `RedEnvelopeGainTime` seconds, up to `RedEnvelopeMax`; a tap on the
// widget over him opens one, with a prize drawn by weight.
#pragma once

#include "engine/tasks/routine.h"
#include "engine/ui/ui.h"
#include "game/prison/actors/world_ui/world_ui_base.h"

namespace Gaolwick {

class CitizenController;

/// A place that the fortune god walks to. Every point is visited once a round, in a random order.
class NewYearPatrolPoint : public Engine::Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

    /// Throws when there is no point.
    static Engine::Vec3 NextPatrolPoint();
    static Engine::Vec3 GetRandomPos();
    static int Count();
};

/// The counter of red envelopes over the fortune god.
class RedEnvelopeWorldUI : public WorldUiBase {
public:
    void OnCreate() override;
    void UpdateProgress();
    void OnLateUpdate() override;

private:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _progressImge;
    Engine::Ref<Engine::Text> _redEnvelopeAmountText;

    DERIVED_FIELDS(WorldUiBase, _button, _progressImge, _redEnvelopeAmountText)
};

/// Keeps the fortune god of the prison that is entered, and his envelopes. It goes with the prison.
class CaiShenManager : public Engine::Component {
public:
    /// The manager of the prison that is running, or none; never one of a prison that was left.
    static Engine::Ref<CaiShenManager> Current();
    /// Puts the fortune god and his points into the prison that was just entered.
    static void Place();
    static float RedEnvelopeProgress();
    static int RedEnvelopeAmount();

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void UpdateRedEnvelope();
    void OnCaiShenRedEnvelopeClick();
    void DestroyCaiShen();
    void OnEnterGameLevelPost() {}
    void AddRedEnvelope_Debug();
    Engine::Ref<CitizenController> CaiShen() const { return _caiShen; }

private:
    Engine::Routine Patrol();

    Engine::Ref<CitizenController> _caiShen;
    Engine::Ref<RedEnvelopeWorldUI> _widget;
};

} // namespace Gaolwick
