#include "game/ui/main/widgets/official_business_widget.h"

#include "engine/scene/registry.h"
#include "game/framework/ui/ui_manager.h"

namespace Gaolwick {

using namespace Engine;

void OfficialBusinessWidget::OnOfficialBusinessButtonClick() {
    UIManager::Instance()->OpenPage(UIPageID::OfficialBusinessPage);
}

REGISTER_COMPONENT(OfficialBusinessWidget);

} // namespace Gaolwick
