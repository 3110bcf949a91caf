/*
 * Keeps a button with the number of releasable prisoners up to date and moves the camera to a
 * random one when it is tapped. The list is built afresh on every frame and again on the tap, so
 * nothing here has to be told when a prisoner comes or goes. While the release guide runs, the tap
 * also remembers the prisoner and shows a second button, which starts that prisoner's release.
 */
#include "game/ui/main/widgets/release_widget.h"

#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/release_from_prison_context.h"

namespace Gaolwick {

using namespace Engine;

namespace {

constexpr float kFocusSeconds = 0.3f;

// Empty when there is no manager. Entries without a prisoner, or whose prisoner cannot be released
// yet, are left out and so not counted.
PrisonerManager::Prisoners ReleasablePrisoners() {
    PrisonerManager::Prisoners prisoners;
    if (const Ref<PrisonerManager> manager = PrisonerManager::Current())
        for (const auto& release : manager->AllReleasePrisoner())
            if (release->Prisoner && release->Prisoner->CanBeRelease())
                prisoners.push_back(release->Prisoner);
    return prisoners;
}

} // namespace

void ReleaseWidget::SetUp() {
    _prisonReleaseBtn->onClick.Add(this, &ReleaseWidget::JumpToPrisoner);
    _prisonReleaseBtnTutorial->onClick.Add(this, &ReleaseWidget::ReleaseForGuide);
    Hub::SetShown(_prisonReleaseBtnTutorial, false);
}

void ReleaseWidget::Refresh() {
    const std::size_t count = ReleasablePrisoners().size();
    Hub::SetShown(_prisonReleaseBtn, count > 0);
    if (count > 0)
        _prisonReleaseText->SetText(std::to_string(count));
}

void ReleaseWidget::JumpToPrisoner() {
    UiSounds::Click();
    const PrisonerManager::Prisoners prisoners = ReleasablePrisoners();
    // Random::Pick below needs at least one prisoner, and the list may have emptied since the
    // button was last refreshed.
    if (prisoners.empty())
        return;
    AnalyticsUtil::OnUIButtonClick("mainpage_out", false);
    const Ref<PrisonerController> prisoner = Random::Pick(prisoners);
    MainCameraController& camera = *CameraManager::Instance()->CurrLevelCameraController();
    camera.PushCameraState();
    camera.FocusOnPosition(prisoner->Position() + _prisonReleaseFocusVector3, _prisonReleaseFocusDistance,
                           kFocusSeconds);
    if (Progress::IsReleaseGuideRunning()) {
        // Kept so that the guide's button releases the prisoner the camera shows, not another
        // random pick.
        _releasePrisoner = prisoner;
        Hub::SetShown(_prisonReleaseBtnTutorial, true);
    }
}

void ReleaseWidget::ReleaseForGuide() {
    UiSounds::Click();
    if (_releasePrisoner)
        _releasePrisoner->StartReleaseMove();
    Hub::SetShown(_prisonReleaseBtnTutorial, false);
}

REGISTER_COMPONENT(ReleaseWidget);

} // namespace Gaolwick
