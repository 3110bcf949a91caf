// The staff page, where the four kinds of staff are hired and dismissed. It heads them with the whole wage bill.
#pragma once

#include "engine/ui/scroll_view.h"
#include "game/framework/ui/ui_page.h"
#include "game/ui/main/pages/staff/job_manage_sub_panel.h"

#include <array>

namespace Gaolwick {

class OccupationPanel final : public UIPage {
public:
    /// Shows the wage bill.
    void UpdateData();
    /// The picture says how far the staff is from the right number, in either direction.
    const Engine::Sprite& LoadSprite(OccupationLoadType load) const;

    void OnLoad() override;
    void OnOpenBefore() override;
    void OnCloseBefore() override;

private:
    using SubPanel = Engine::Ref<JobManageSubPanel>;

    std::array<SubPanel, 4> SubPanels() const {
        return {_jailerSubPanel, _factotumSubPanel, _cookSubPanel, _doctorSubPanel};
    }
    void OnInfoButtonPressed();

    Engine::Ref<Engine::Button> _btnClose;
    Engine::Ref<Engine::Button> _btnClose2;
    Engine::Ref<Engine::Button> _infoButton;
    Engine::Ref<Engine::Text> _textTotalSalary;
    SubPanel _jailerSubPanel;
    SubPanel _factotumSubPanel;
    SubPanel _cookSubPanel;
    SubPanel _doctorSubPanel;
    Engine::Ref<Engine::AnimationSequence> _salaryAnim;
    Engine::Sprite _busySprite;
    Engine::Sprite _normalSprite;
    Engine::Sprite _idleSprite;

    int _oldTotalSalary = 0;

    DERIVED_FIELDS(UIPage, _btnClose, _btnClose2, _infoButton, _textTotalSalary, _jailerSubPanel, _factotumSubPanel,
                   _cookSubPanel, _doctorSubPanel, _salaryAnim, _busySprite, _normalSprite, _idleSprite)
};

} // namespace Gaolwick
