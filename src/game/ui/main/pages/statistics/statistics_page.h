// The ledger of the running prison: its hourly cash, its prisoners, its staff and how far it has been built.
#pragma once

#include "game/framework/ui/ui_page.h"
#include "game/ui/main/pages/statistics/detail_panels.h"

namespace Gaolwick {

// Owns the summary labels and opens three detail panels, which are hidden again each time the page
// opens.
class StatisticsPage final : public UIPage {
public:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnCloseBefore() override;

private:
    using Label = Engine::Ref<Engine::Text>;
    using Button = Engine::Ref<Engine::Button>;

    /// A listener that does nothing while the page is hidden.
    Engine::Callback<> WhileShown(void (StatisticsPage::*update)());
    // The four updates keep nothing between calls and do not depend on one another, so their order
    // is free. They are written for a running prison: WhileShown checks that for messages, while
    // OnOpenBefore calls them directly.
    void UpdateEarningText();
    void UpdatePrisonText();
    void UpdateOccupationText();
    void UpdateBuildDetailText();

    Button _closeButton;
    Button _dimmer;
    Label _totalEarningText;
    Label _fixedSubsidyText;
    Label _buildingSubsidyText;
    // Derived from the other cash lines, so it has to be written together with them.
    Label _prisonerSubsidyText;
    Label _wagesText;
    Engine::Ref<PrisonerCountTexts> _prisonerCounts;
    Button _prisonerDetailButton;
    Label _occupationCountText;
    Button _occupationDetailButton;
    Label _buildProgressText;
    Engine::Ref<Engine::Image> _buildProgressBar;
    Button _buildDetailButton;
    Engine::Ref<PrisonerDetailPanel> _prisonerDetailPanel;
    Engine::Ref<OccupationDetailPanel> _occupationDetailPanel;
    Engine::Ref<BuildDetailPanel> _buildDetailPanel;

    // OnLoad uses the buttons and OnOpenBefore the labels and panels without a null check, so all
    // of these must be set by then.
    DERIVED_FIELDS(UIPage, _closeButton, _dimmer, _totalEarningText, _fixedSubsidyText, _buildingSubsidyText,
                   _prisonerSubsidyText, _wagesText, _prisonerCounts, _prisonerDetailButton, _occupationCountText,
                   _occupationDetailButton, _buildProgressText, _buildProgressBar, _buildDetailButton,
                   _prisonerDetailPanel, _occupationDetailPanel, _buildDetailPanel)
};

} // namespace Gaolwick
