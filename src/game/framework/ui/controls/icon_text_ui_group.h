// Holds the parts of one icon with an amount, such as a reward in a row.
#pragma once

#include "engine/ui/ui.h"

namespace Gaolwick {

class IconTextUIGroup : public Engine::Component {
public:
    Engine::Ref<Engine::Image> imageIcon;
    Engine::Ref<Engine::Text> text;
    Engine::MaybeRef<Engine::Button> btn;

    FIELDS(imageIcon, text, btn)
};

} // namespace Gaolwick
