// The court's button on the main page, with one look for the day and one for the night.
#pragma once

#include "engine/ui/button.h"

namespace Gaolwick {

class TrialMainPageEntry : public Engine::Component {
public:
    /// Makes the button open the list of cases.
    void Init();
    void SetState(bool isNormal);

private:
    Engine::Ref<Engine::SceneObject> _normalLook;
    Engine::Ref<Engine::SceneObject> _hellLook;

    FIELDS(_normalLook, _hellLook)
};

} // namespace Gaolwick
