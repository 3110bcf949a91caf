// Where cooks pick food up in a kitchen or put it down in a canteen. The stock is kept by the cooks' manager.
#pragma once

#include "engine/scene/component.h"

namespace Gaolwick {

class FoodStoragePoint : public Engine::Component {
public:
    /// The point itself when none is authored.
    Engine::MaybeRef<Engine::SceneObject> CountUiPosition;

    void OnEnable() override;

    FIELDS(CountUiPosition)
};

} // namespace Gaolwick
