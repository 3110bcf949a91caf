// The way to official business: the main page's button, shown while official business has tasks waiting or its guide
// runs, which opens the list of tasks. Its shake is not used yet: nothing calls `OnOfficialBusinessShake`, here or on
// `MainPagePen`.
#pragma once

#include "game/ui/main/widgets/main_page_widget.h"

namespace Gaolwick {

class OfficialBusinessWidget : public MainPageWidget {
public:
    void OnOfficialBusinessButtonClick();
    void OnOfficialBusinessShake() { _officialBusinesAni->Play(); }

    /// The way in shows while official business has pending events, or its guide runs.
    void SetUp() override;

private:
    void Refresh();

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
