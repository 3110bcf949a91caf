#include "game/ui/main/widgets/official_business_widget.h"

#include "engine/scene/registry.h"
#include "game/framework/messages/hub_messages.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"

namespace Gaolwick {

using namespace Engine;

void OfficialBusinessWidget::OnOfficialBusinessButtonClick() {
    UIManager::Instance()->OpenPage(UIPageID::OfficialBusinessPage);
}

void MainPagePen::OnOfficialBusinessShake() {
    Messages::OnOfficialBusinessShake.Broadcast();
}

REGISTER_COMPONENT(MainPagePen);
REGISTER_COMPONENT(OfficialBusinessWidget);

} // namespace Gaolwick
