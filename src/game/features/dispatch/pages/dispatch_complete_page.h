// A finished mission: what came of it, its rewards and the button that collects them. A mission with a special reward
// goes on to the special reward's choice.
#pragma once

#include "engine/ui/ui.h"
#include "game/features/dispatch/dispatch_manager.h"
#include "game/features/dispatch/pages/dispatch_widgets.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class DispatchCompletePage : public UIPage {
public:
    void SetData(DispatchManager::RecordPtr record);

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnGetBtnPressed();
    void OnClosebtnPressed();
    void Close(const std::string& tip, bool isPenalty);

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Engine::Image> _mainIcon;
    Engine::Ref<DispatchSmallCell> _rewardCell1;
    Engine::Ref<DispatchSmallCell> _rewardCell2;
    Engine::Ref<Engine::Button> _getBtn;
    Engine::Ref<Engine::Button> _closeBtn;

    DispatchManager::RecordPtr _record;
    const DispatchInfo* _info = nullptr;

    DERIVED_FIELDS(UIPage, _title, _description, _mainIcon, _rewardCell1, _rewardCell2, _getBtn, _closeBtn)
};

} // namespace Gaolwick
