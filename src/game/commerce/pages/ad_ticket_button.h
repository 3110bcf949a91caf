// Shows on a video button that a ticket will be spent in place of the video: "1/3" with three of them.
// Whether the count shows at all is decided each time the button appears.
#pragma once

#include "engine/ui/text.h"

namespace Gaolwick {

class AdTicketButton : public Engine::Component {
public:
    void UpdateAdTicketText();

private:
    void OnCreate() override;
    void OnEnable() override;

    Engine::Ref<Engine::Text> _adTicketText;
    Engine::Ref<Engine::SceneObject> _mainLayer;

    FIELDS(_adTicketText, _mainLayer)
};

} // namespace Gaolwick
