/*
 * Keeps the browsed level in _currentInfo and redraws the page from it and from the account.
 * Opening, the arrows, the back button and a promotion go through Browse, which sets the level and
 * calls OfficerChange. A change of the conditions calls OfficerChange directly, but only while the
 * player's own level is on view. OfficerChange reads _currentInfo unchecked, so Browse must have
 * run before it.
 */
#include "game/ui/main/pages/officer/officer_page.h"

#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/cue_messages.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"

namespace Gaolwick {

REGISTER_COMPONENT(OfficerPage);

namespace {

constexpr float kBrowsedPointScale = 1.5f;
constexpr float kDeadEndArrowAlpha = 0.3f;

} // namespace

float RankBarFill(int index, int pointCount) {
    // There is one gap fewer than there are points: with 5 points, index 2 fills 2 / 4 = 0.5. The
    // test also keeps a lone point from dividing by zero.
    return pointCount > 1 ? static_cast<float>(index) / static_cast<float>(pointCount - 1) : 1;
}

void OfficerPage::OnLoad() {
    OnClick(_closeButton, this, [this] { Close(); });
    OnClick(_dimmer, this, [this] { Close(); });
    OnClick(_leftButton, this, [this] { BrowseNeighbour(-1); });
    OnClick(_rightButton, this, [this] { BrowseNeighbour(1); });
    _backButton->onClick.Add(this, &OfficerPage::BrowseOwnLevel);
    _levelUpButton->onClick.Add(this, &OfficerPage::OnLevelUpButtonPressed);
    Messages::OnOfficerContidionChanged.AddListener(this, &OfficerPage::OnLevelConditionChanged);

    // Points already in the scene count towards one for each rank, and only the lacking ones are
    // made. The images are gathered afterwards, so that the list holds both kinds.
    while (_pointsTrans->ChildCount() < AccountManager::Instance()->OfficerLevelMaxProgress().Count())
        Engine::Instantiate(_pointPrefab, _pointsTrans);
    for (const auto& point : _pointsTrans->Children())
        _progressPointsImageList.push_back(point->GetComponent<Engine::Image>());
}

void OfficerPage::OnOpenBefore() {
    UiSounds::Popup();
    BrowseOwnLevel();
    Messages::OnOfficerPageOpening.Broadcast();
}

void OfficerPage::OnCloseBefore() {
    UiSounds::Close();
}

void OfficerPage::Browse(const PrisonOfficerLevelInfo& level) {
    _currentInfo = &level;
    OfficerChange();
}

void OfficerPage::BrowseOwnLevel() {
    Browse(AccountManager::Instance()->CurrentLevelInfo());
}

void OfficerPage::BrowseNeighbour(int step) {
    // Past either end the table has no such level, so the page stays as it is and no effect plays.
    if (const auto* level = TableManager::TbPrisonOfficerLevel().GetOrDefault(_currentInfo->Id + step)) {
        Browse(*level);
        PlaySwitchPageEffect();
    }
}

bool OfficerPage::IsOnOwnLevel() const {
    // The pointer is null until the first Browse.
    return _currentInfo && _currentInfo->Id == AccountManager::Instance()->OfficerLevel();
}

void OfficerPage::OfficerChange() {
    const AccountManager& account = *AccountManager::Instance();
    const auto* nextLevel = TableManager::TbPrisonOfficerLevel().GetOrDefault(_currentInfo->Id + 1);
    _singlePanel->SetData(*_currentInfo, nextLevel);

    // This is about the player's own level, not the browsed one. The button is shown only when the
    // two are the same.
    const bool canRise = !account.IsOfficerLevelMax() && account.CanLevelUp();
    const auto buttonImage = _levelUpButton->GetComponent<Engine::Image>();
    _backButton->Object().SetActive(!IsOnOwnLevel());
    _levelUpButton->Object().SetActive(IsOnOwnLevel());
    _levelUpButton->SetInteractable(canRise);
    buttonImage->SetSprite(canRise ? _activeBtnSprite : _unactiveBtnSprite);
    buttonImage->SetShining(canRise);

    ShowRanks();
    // The arrows are dimmed at the ends but their buttons are not switched off; a tap there ends
    // in BrowseNeighbour, which finds no level.
    _leftArrow->SetAlpha(_currentInfo->Id == 1 ? kDeadEndArrowAlpha : 1);
    _rightArrow->SetAlpha(nextLevel ? 1 : kDeadEndArrowAlpha);
}

void OfficerPage::ShowRanks() {
    // Ranks count down to 1, and the points run from the lowest rank to the highest.
    const AccountManager& account = *AccountManager::Instance();
    const int rankCount = account.OfficerLevelMaxProgress().Count();
    // With 9 ranks, rank 9 becomes point 0 and rank 1 becomes point 8.
    const int reached = rankCount - account.CurrentLevelInfo().Rank;
    const int browsed = rankCount - _currentInfo->Rank;
    const int pointCount = static_cast<int>(_progressPointsImageList.size());
    for (int index = 0; index < pointCount; ++index) {
        Engine::Image& point = *_progressPointsImageList[index];
        // The lit points follow the player's own rank, and only the enlarged one follows the
        // browsing.
        point.SetSprite(index <= reached ? _activeSprite : _unactiveSprite);
        point.Object().SetLocalScale(Engine::Vec3(index == browsed ? kBrowsedPointScale : 1));
    }
    _rankProgress->SetFillAmount(RankBarFill(reached, pointCount));
}

void OfficerPage::PlaySwitchPageEffect() {
    for (const auto& effect : _switchEffects)
        effect->Play();
}

void OfficerPage::OnLevelUpButtonPressed() {
    // The button was set at the last redraw, so the account is asked again before it is changed.
    if (!AccountManager::Instance()->CanLevelUp())
        return;
    AccountManager::Instance()->LevelUp();
    // Comes after LevelUp, so that the page beneath the celebration already shows the new level.
    BrowseOwnLevel();
    UIManager::Instance()->OpenPage(UIPageID::OfficerLevelUpPage);
}

void OfficerPage::OnLevelConditionChanged() {
    if (Object().IsActiveInHierarchy() && IsOnOwnLevel())
        OfficerChange();
}

} // namespace Gaolwick
