/*
 * Keeps the warden's corner of the top bar in step with the account. The messages for experience,
 * conditions and promotion all end in Refresh, which rereads everything, so it may be called at
 * any time and repeatedly. Refresh picks one of three states: top rank, ready for promotion, or
 * still short of a requirement.
 */
#include "game/ui/main/rank_display.h"

#include "engine/core/format.h"
#include "engine/scene/registry.h"
#include "game/config/records/officer_records.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/account_messages.h"
#include "game/ui/main/hub_helpers.h"
#include "game/ui/main/hub_rules.h"

namespace Gaolwick {

void RankDisplay::OnCreate() {
    Messages::OnExpUpdate.AddListener(this, &RankDisplay::Refresh);
    Messages::OnOfficalLevelUp.AddListener(this, &RankDisplay::OnLevelUp);
    Messages::OnOfficerContidionChanged.AddListener(this, &RankDisplay::Refresh);
}

void RankDisplay::OnLevelUp() {
    _animOfficerLevelShake->Play();
    Refresh();
}

void RankDisplay::Refresh() {
    const AccountManager& account = *AccountManager::Instance();
    const PrisonOfficerLevelInfo& level = account.CurrentLevelInfo();
    _textGrade->SetTerm(level.Name);
    // Ranks start at 1 and list positions at 0. With five portraits, rank 1 takes position 0, and
    // a rank of 7 is held to 5 and takes position 4.
    _portrait->SetSprite(_portraitSprites.at(std::clamp<std::size_t>(level.Rank, 1, _portraitSprites.size()) - 1));

    const bool isAtTop = account.IsOfficerLevelMax();
    const bool canLevelUp = !isAtTop && account.CanLevelUp();
    _objLvMaxUnit->SetActive(isAtTop);
    _objExpDisplayUnit->SetActive(!isAtTop);
    ShowCanLevelUp(canLevelUp);
    // In both states nothing is left to collect, so the bar is full and has no numbers.
    if (isAtTop || canLevelUp) {
        _textExp->SetText("");
        _imageProgressExp->SetFillAmount(1);
    } else {
        ShowOpenRequirement();
    }
}

void RankDisplay::ShowCanLevelUp(bool canLevelUp) {
    Hub::SetShown(_gradeConditionIcon, !canLevelUp);
    _textCanLevelUp->SetActive(canLevelUp);
    _canLevelUpFX1->SetActive(canLevelUp);
    _canLevelUpFX2->SetActive(canLevelUp);
    if (canLevelUp)
        _breathAnimation->PlayForward(false);
    else
        _breathAnimation->ResetToInitialState();
}

void RankDisplay::ShowOpenRequirement() {
    const AccountManager& account = *AccountManager::Instance();
    const HubRules::RankProgress progress = HubRules::RankProgressOf(
        account.CurrentLevelInfo(), account.OfficerExp(), account.OfficerPrisonerMoralize(), account.OfficerCase());
    // The sprites must follow the order of the condition's enum values; a value beyond the list
    // makes at() throw.
    _gradeConditionIcon->SetSprite(_gradeConditionSprites.at(static_cast<std::size_t>(progress.condition)));
    _textExp->SetText(Engine::Format("{0}/{1}", progress.own, progress.required));
    _imageProgressExp->SetFillAmount(progress.Fill());
}

REGISTER_COMPONENT(RankDisplay);

} // namespace Gaolwick
