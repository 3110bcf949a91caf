// The way to official business. It is dormant: the button is hidden, and nothing calls either operation.
#pragma once

#include "game/ui/main/widgets/main_page_widget.h"

namespace Gaolwick {

class OfficialBusinessWidget : public MainPageWidget {
public:
    void OnOfficialBusinessButtonClick();
    void OnOfficialBusinessShake() { _officialBusinesAni->Play(); }

    void SetUp() override { Hub::SetShown(_officialBusinessButton, false); }

private:
    Control _officialBusinessButton;
    Animation _officialBusinesAni;

    FIELDS(_officialBusinessButton, _officialBusinesAni)
};

/// For the writing brush on that button, whose animation would announce each shake.
class MainPagePen : public Engine::Component {
public:
    void OnOfficialBusinessShake();
};

} // namespace Gaolwick
