/*
 * Shows the official business button while there is something behind it, and opens the task page
 * on a tap. Refresh computes the visibility from the manager's events and the guide progress,
 * without any state of its own. SetUp calls it once and then again whenever a guide or an event
 * changes.
 */
#include "game/ui/main/widgets/official_business_widget.h"

#include "engine/scene/registry.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/messages/hub_messages.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"

namespace Gaolwick {

using namespace Engine;

void OfficialBusinessWidget::SetUp() {
    _officialBusinessButton->onClick.Add(this, &OfficialBusinessWidget::OnOfficialBusinessButtonClick);
    Refresh();
    // The guide's id is ignored, since Refresh asks the progress itself whether the right guide is
    // running.
    Messages::OnStartGuide.AddListener(this, [this](GuideId) { Refresh(); });
    Messages::OnEndGuide.AddListener(this, [this](GuideId) { Refresh(); });
    // The event's arguments are accepted and dropped, as Refresh reads the manager's list instead.
    Messages::OnOfficialBusinessEventRemove.AddListener(this, [this](auto&&...) { Refresh(); });
    Messages::OnOfficialBusinessEventComplete.AddListener(this, [this](auto&&...) { Refresh(); });
}

void OfficialBusinessWidget::Refresh() {
    // The guide counts on its own, so the button is there for it even with an empty list.
    Hub::SetShown(_officialBusinessButton, !OfficialBusinessManager::Instance()->CurrentEvents.empty() ||
                                               Progress::IsOfficialBusinessGuideRunning());
}

void OfficialBusinessWidget::OnOfficialBusinessButtonClick() {
    UiSounds::Click();
    UIManager::Instance()->OpenPage(UIPageID::OfficialBusinessPage);
}

void MainPagePen::OnOfficialBusinessShake() {
    Messages::OnOfficialBusinessShake.Broadcast();
}

REGISTER_COMPONENT(MainPagePen);
REGISTER_COMPONENT(OfficialBusinessWidget);

} // namespace Gaolwick
