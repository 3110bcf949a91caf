/*
 * Shows the help leaves in a recycling list, with one dot for each leaf and buttons to step
 * between them. Loading makes the dots and fills the list, and opening jumps to the remembered
 * leaf. From then on the scroll position leads: each frame derives the dots' opacity, the current
 * index and the buttons from it, so swipes and steps share one path.
 */
#include "game/ui/main/pages/game_help_page.h"

#include "engine/scene/registry.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/ui/main/hub_rules.h"
#include "game/ui/main/main_page.h"

namespace Gaolwick {

using namespace Engine;

namespace {
constexpr float kStepSeconds = 0.2f;
} // namespace

void GameHelpCell::Show(const Ref<SceneObject>& leaf) {
    // A reused cell may still hold leaves from other indexes. They are hidden, not destroyed,
    // because the scroller keeps them for their next showing.
    for (const Ref<SceneObject>& earlierLeaf : Object().Children())
        earlierLeaf->SetActive(false);
    leaf->SetParent(&Object());
    leaf->GetComponent<RectTransform>()->StretchToParent();
    leaf->SetActive(true);
}

Ref<ListCell> GameHelpScroller::GetCellView(int index) {
    const Ref<GameHelpCell> cell = List().TakeCell<GameHelpCell>(_cellViewAsset);
    // The first call makes an empty slot for each leaf. The reference below points into that
    // vector, so a newly made leaf is kept for later calls.
    _leaves.resize(_cellViewAssets.size());
    Ref<SceneObject>& leaf = _leaves.at(index);
    if (!leaf)
        leaf = Instantiate(_cellViewAssets.at(index), &cell->Object());
    cell->Show(leaf);
    return cell;
}

void GameHelpPage::OnLoad() {
    OnClick(_closeButton, this, [this] { Close(); });
    OnClick(_prevButton, this, [this] { Step(-1); });
    OnClick(_nextButton, this, [this] { Step(1); });
    for (int i = 0; i < _scroller->GetNumberOfCells(); ++i)
        _dots.push_back(Instantiate(_pageDotAsset, _pageDotList)->GetComponentInChildren<CanvasGroup>());
    _scroller->List().SetSource(_scroller.Get());
    _scroller->List().ReloadData();
}

void GameHelpPage::OnOpenBefore() {
    // A closing may have stopped it between two leaves.
    _scroller->List().JumpToDataIndex(_currentPageIndex);
    UpdateStepButtons();
    RememberOpening();
}

void GameHelpPage::OnUpdate() {
    // A position beyond either end counts as the end itself, which keeps the outermost dot full.
    const float position = Clamp01(_scroller->List().NormalizedPosition());
    const int count = static_cast<int>(_dots.size());
    for (int i = 0; i < count; ++i) {
        const std::optional<float> nearness = HubRules::PageNearness(position, i, count);
        _dots[i]->SetAlpha(nearness.value_or(0));
        // With three leaves, position 0.4 lies at 0.8: leaf 1 gets 0.6 and becomes current, while
        // leaf 0 is too far away and its dot vanishes.
        if (nearness && std::exchange(_currentPageIndex, i) != i)
            UpdateStepButtons();
    }
}

void GameHelpPage::Step(int leaves) {
    // The index itself changes in OnUpdate, once the list has passed halfway, so a second press
    // before that aims at the same leaf. At least one leaf is needed, or the clamp's bounds would
    // cross.
    const int target = std::clamp(_currentPageIndex + leaves, 0, _scroller->GetNumberOfCells() - 1);
    _scroller->List().JumpToDataIndex(target, kStepSeconds, Ease::Linear);
}

void GameHelpPage::UpdateStepButtons() {
    _prevButton->Object().SetActive(_currentPageIndex > 0);
    _nextButton->Object().SetActive(_currentPageIndex < _scroller->GetNumberOfCells() - 1);
}

void GameHelpPage::RememberOpening() {
    if (AccountManager::Instance()->HasOpenGameHelpPage())
        return;
    const ScopedTransaction transaction(ETransactionName::OpenGameHelpPage);
    // The flag has to be set before the main page is refreshed, because that refresh reads it to
    // decide whether the help button still sparkles.
    AccountManager::Instance()->SetHasOpenGameHelpPage(true);
    if (const auto mainPage = UIManager::Instance()->GetPage<MainPage>(UIPageID::MainPage))
        mainPage->UpdateUiState_GameHelp();
}

REGISTER_COMPONENT(GameHelpCell);
REGISTER_COMPONENT(GameHelpScroller);
REGISTER_COMPONENT(GameHelpPage);

} // namespace Gaolwick
