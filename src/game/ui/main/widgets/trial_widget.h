// The way to the court, which is shown while a trial can be held.
#pragma once

#include "game/ui/main/widgets/main_page_widget.h"

namespace Gaolwick {

class TrialMainPageEntry;

class TrialWidget : public MainPageWidget {
public:
    void SetUp() override;
    void OnPageOpening() override { Refresh(); }

private:
    void Reveal();
    void Refresh();

    Engine::Ref<TrialMainPageEntry> _trialEntry;
    Part _imgTrialNotVaild;
    Part _objGlowEffect;

    /// Until its guide has run, the court is shown as something to look forward to.
    bool _trialEntrySpecialShowFlag = false;

    FIELDS(_trialEntry, _imgTrialNotVaild, _objGlowEffect)
};

} // namespace Gaolwick
