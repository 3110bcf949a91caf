// A prisoner's term: how long it is, its countdown, and what the prison gets when he goes.
#include "engine/core/time.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/config/records/level_records.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/hub_messages.h"
#include "game/framework/save/transaction_name.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/prisoner/prisoner_state_machine.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/release_effects.h"
#include "game/prison/inmates/release_from_prison_context.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/room_instance.h"

#include <ranges>

namespace Gaolwick {
namespace {

using Engine::Ref;

/// The rewards fly from above his head.
constexpr Engine::Vec3 kRewardOffset{0, 3, 0};

} // namespace

// An account's first prisoners serve a short term, so that a new player soon sees a release.
float PrisonerManager::TakeEducationTime() const {
    // Although const, a call changes the account: while its count is below the configured limit,
    // each call moves the count on and hands out a short term. It should therefore be called once
    // for each prisoner. At the limit, the term follows from the level table and the progress of
    // the items.
    const GameConfig& config = GameConfig::Instance();
    const Ref<AccountManager> account = AccountManager::Instance();
    if (account->PrisonerReleaseInAdvanceAmount() >= config.PrisonerRleaseInAdvanceAmount)
        return PrisonerRules::EducationTime(GameLevelManager::GetLevelTable(), ItemInstance::TotalProgress());
    account->AddPrisonerReleaseInAdvanceAmount();
    return static_cast<float>(config.PrisonerRleaseInAdvanceHour * PrisonerRules::kSecondsPerHour);
}

void PrisonerManager::UpdateEducation() {
    // Real seconds become game seconds here. With a scale of 60, a frame of 0.5 seconds takes 30
    // off each term.
    const float gameSeconds = Engine::Time::Delta() * GameConfig::Instance().GameTimeScale;
    // By index, because whoever hears of a pending release may complete it at once.
    for (std::size_t i = 0; i < _allPrisoner.size(); ++i) {
        PrisonerController& prisoner = *_allPrisoner[i];
        prisoner.Record->EducationTime -= gameSeconds;
        // The test for a running release comes first because the time stays at or below 0 from
        // then on, and each later frame would otherwise start another release.
        if (prisoner.StartReleaseFromPrison())
            prisoner.UpdateReleaseBtn();
        else if (prisoner.Record->EducationTime <= 0)
            StartRelease(prisoner);
    }
}

// The context is filed as pending before the prisoner hears of it, so that whoever reacts within
// that call already finds it in the list.
void PrisonerManager::StartRelease(PrisonerController& prisoner) {
    const auto context = std::make_shared<ReleaseFromPrisonContext>();
    context->Prisoner = prisoner;
    context->RemainHour = GameConfig::Instance().AutoRleaseHour;
    _allReleasePrisoner.push_back(context);
    prisoner.ReleaseFromPrison(context);
}

void PrisonerManager::OnHourChangeUpdate() {
    // The loop walks a copy, so it holds even if an update completes a release and changes the
    // pending list. The copy's shared pointers also keep each context alive until the loop is
    // done.
    const Releases pending = _allReleasePrisoner;
    for (const auto& context : pending | std::views::reverse)
        context->OnHourUpdate();
}

void PrisonerManager::OnReleaseComplete(ReleaseFromPrisonContext& context) {
    PrisonerController& prisoner = *context.Prisoner;
    // Read while he still stands there. The rewards fly from this point after he has been removed.
    const Engine::Vec3 position = prisoner.Position();
    _releaseEffects->PlayCitizenLeaveEffect(prisoner);

    // One scope spans the removal of the prisoner and the payment for him, and it ends only when
    // both are done.
    const ScopedTransaction transaction(ETransactionName::CashChange);
    DestroyPrisoner(prisoner);
    OnReleaseComplete(prisoner.HazardLevel(), position + kRewardOffset);
}

// Both kinds of release end here. A live one passes a position, and a saved one passes none, which
// pays the same but shows nothing. The counts go up even when no experience is due. Returns the
// experience that was paid.
int PrisonerManager::OnReleaseComplete(PrisonerHazardLevel hazardLevel, std::optional<Engine::Vec3> position) {
    const int exp = ApplyPrestigeReward(hazardLevel, position);
    SetFinalMoralizeCount(_saved._finalMoralizeCount + 1);
    AccountManager::Instance()->AddOfficerPrisonerMoralize(1);
    return exp;
}

// Paid as the prison opens, where nobody can see it yet; the player is shown it once he can.
void PrisonerManager::CompleteSavedRelease(PrisonerHazardLevel hazardLevel, const RoomInstance& cell) {
    const int exp = OnReleaseComplete(hazardLevel, std::nullopt);
    // The cash can be read from the table again, since it is the same for each release in this
    // level. The experience has to be handed back, because it depends on the hazard level and is 0
    // once the level has been passed.
    _releaseEffects->ShowWhenInView(GameLevelManager::GetLevelTable().ReleaseCashReward, exp,
                                    cell.ArtInfo().SpawnPoint + kRewardOffset);
}

int PrisonerManager::ApplyPrestigeReward(PrisonerHazardLevel hazardLevel, std::optional<Engine::Vec3> position) {
    // Cash is paid in every case, experience only while the level has not been passed. If the
    // table gives 100 cash and 5 experience, a passed level pays the 100 and returns 0.
    const PrisonLevelInfo& level = GameLevelManager::GetLevelTable();
    const int cash = level.ReleaseCashReward;
    AccountManager::Instance()->AddCurrLevelCash(cash);
    AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceGain, "coin", "Civilize_AddCash", cash);
    if (position) {
        _releaseEffects->FlyCash(cash, *position);
        Messages::OnMainPageInfo.Broadcast(std::make_shared<MainPageResourceData>(
            MainPageResourceType::Cash, cash, Loc::GetText("ui_prisoner_out"), ReleaseEffects::kFeedPriority));
    }

    if (GameLevelManager::Instance()->IsCurrLevelPass())
        return 0;
    const int exp = PrisonerRules::ReleaseExp(level, hazardLevel);
    AccountManager::Instance()->AddExp(exp);
    AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceGain, "exp", "Civilize_AddExp", exp);
    if (position) {
        _releaseEffects->FlyExp(exp, *position);
        Messages::OnMainPageInfo.Broadcast(std::make_shared<MainPageExpData>(exp));
    }
    return exp;
}

void PrisonerManager::ForceEducation() {
    // This only runs the terms out. The next UpdateEducation finds them at or below 0 and starts
    // the releases in the usual way.
    for (const Ref<PrisonerController>& prisoner : _allEnterCompletePrisoner)
        prisoner->Record->EducationTime = 0;
}

void PrisonerManager::StartReleaseFromPrison_Debug() {
    // At most one release starts per call: that of the first prisoner in the list who has none
    // running and is in the Schedule state.
    for (const Ref<PrisonerController>& prisoner : _allEnterCompletePrisoner)
        if (!prisoner->StartReleaseFromPrison() && prisoner->PrisonerSM->IsIn(PrisonerState::Schedule))
            return StartRelease(*prisoner);
}

} // namespace Gaolwick
