// A place that jailers patrol to. All jailers share one round: each point once, in random order, and then anew.
#pragma once

#include "engine/scene/component.h"

namespace Gaolwick {

class JailerPatrolPoint : public Engine::Component {
public:
    static const std::vector<Engine::Ref<JailerPatrolPoint>>& AllPoint();
    /// None when the prison has no patrol point.
    static Engine::Ref<JailerPatrolPoint> NextPatrolPoint();

    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Gaolwick
