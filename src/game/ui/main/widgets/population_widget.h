// The prisoners and staff buttons with their head counts, and the bubbles that warn of high pressure and of too few
// hands.
#pragma once

#include "engine/tasks/async.h"
#include "game/framework/messages/main_page_info.h"
#include "game/ui/main/widgets/main_page_widget.h"

namespace Gaolwick {

class PopulationWidget : public MainPageWidget {
public:
    void SetUp() override;
    void OnPageOpening() override { RefreshCounters(); }
    void OnPageOpened() override { RefreshCrewHint(); }
    void OnPageFrame() override;

private:
    void RefreshCounters();
    void RefreshCrewHint();
    void MakeCrewTip();
    Engine::Async<> WatchPressure();
    void ShowPressureBubble(bool isShown);

    Control _btnPrisoners;
    Label _textPrisoners;
    Animation _animPrisonerHintBubble;
    Control _btnOfficers;
    Label _textOfficers;
    Animation _animOfficerHintBubble;

    float _secondsSinceCount = 0;
    bool _isPrisonerBubbleShow = false;
    bool _isAnyCrewNotEnough = false;
    bool _isCrewHintOverdue = false;
    std::shared_ptr<MainPageTextData> _crewNotEnoughTextData;

    FIELDS(_btnPrisoners, _textPrisoners, _animPrisonerHintBubble, _btnOfficers, _textOfficers, _animOfficerHintBubble)
};

} // namespace Gaolwick
