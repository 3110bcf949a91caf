/*
 * Registers a component that only holds references and runs no logic.
 */
#include "game/framework/ui/controls/icon_text_ui_group.h"

#include "engine/scene/registry.h"

namespace Gaolwick {

REGISTER_COMPONENT(IconTextUIGroup);

} // namespace Gaolwick
