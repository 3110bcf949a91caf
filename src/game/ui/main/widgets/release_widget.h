// Counts the prisoners who wait to be let go. A tap takes the camera to one of them.
#pragma once

#include "game/ui/main/widgets/main_page_widget.h"

namespace Gaolwick {

class PrisonerController;

class ReleaseWidget : public MainPageWidget {
public:
    void SetUp() override;
    void OnPageOpening() override { Refresh(); }
    void OnPageFrame() override { Refresh(); }

private:
    void Refresh();
    void JumpToPrisoner();
    void ReleaseForGuide();

    Control _prisonReleaseBtn;
    Label _prisonReleaseText;
    Control _prisonReleaseBtnTutorial;
    Engine::Vec3 _prisonReleaseFocusVector3 = Engine::Vec3(0);
    float _prisonReleaseFocusDistance = 0;

    Engine::Lease<PrisonerController> _releasePrisoner;

    FIELDS(_prisonReleaseBtn, _prisonReleaseText, _prisonReleaseBtnTutorial, _prisonReleaseFocusVector3,
           _prisonReleaseFocusDistance)
};

} // namespace Gaolwick
