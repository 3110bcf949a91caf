/*
 * Shows the court's cases: a progress bar of case sets, the case of the current set, and a row for
 * each side case. `Fill` does the painting from a model, whether the panel is shown, refreshed or
 * painted ahead, and reuses the nodes and rows it made before. A case's state picks which button
 * shows and whether a click on it counts; those clicks end in `Enter`, which starts the case
 * directly or by way of a video. While the panel is open, the trial messages make it fetch a fresh
 * model and fill itself again.
 */
#include "game/features/trial/pages/trial_case_panel.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/registry.h"
#include "engine/ui/paint_ahead.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/config/records/officer_records.h"
#include "game/config/table_manager.h"
#include "game/features/trial/trial_config.h"
#include "game/features/trial/trial_messages.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_sounds.h"

#include <algorithm>

namespace Gaolwick {

REGISTER_COMPONENT(EnterCaseButton);
REGISTER_COMPONENT(CaseSubPanel);
REGISTER_COMPONENT(VitalCaseSetNode);
REGISTER_COMPONENT(TrialCasePanel);

namespace {

// Space kept free at either end of the progress bar, in the units of its width.
constexpr float kEdgeing = 40;
constexpr float kSelectedScale = 1.2f;

// Gives the text key for a button that cannot be used. `SetState` does not ask for `Normal` or
// `Ads`, so the default serves the remaining states.
std::string_view StateTerm(TrialCaseState state) {
    switch (state) {
    case TrialCaseState::NeedFormerCase:
        return "trial_state_former";
    case TrialCaseState::Locked:
        return "trial_state_locked";
    case TrialCaseState::CaseClose:
        return "trial_state_closed";
    case TrialCaseState::CaseInvestigating:
        return "trial_state_investigating";
    case TrialCaseState::CheckAtNight:
        return "trial_state_night";
    case TrialCaseState::NotInCorrectLevel:
        return "trial_state_elsewhere";
    default:
        return "trial_state_unavailable";
    }
}

// A higher rank opens the set whatever the experience, which counts within a rank. For a set that
// asks for level 3 and 50, level 4 with 0 will do, but level 3 with 49 will not.
bool IsSetOpenedBy(const VitalCaseSetData& set, int level, int exp) {
    return level > set.UnlockConditions.UnlockLevel ||
           (level == set.UnlockConditions.UnlockLevel && exp >= set.UnlockConditions.CurrExp);
}

/// Experience from the start of one level up to the start of another.
int ExpBetween(int fromLevel, int toLevel) {
    // The upper level's own row is not added: from 3 to 5 sums rows 3 and 4. A missing row adds
    // nothing, and equal levels give 0.
    int total = 0;
    for (int level = fromLevel; level < toLevel; ++level)
        if (const auto* row = TableManager::TbPrisonOfficerLevel().GetOrDefault(level))
            total += row->Exp;
    return total;
}

} // namespace

// The handlers are hooked up once and look at the state at the time of the click, so `SetState`
// can be called again and again without adding more of them.
void EnterCaseButton::OnCreate() {
    _btnEnter->onClick.Add(this, [this] {
        if (_refCaseState == TrialCaseState::Normal)
            _onBtnClick();
    });
    // An unavailable button still answers in this one state. It shares the callback of the normal
    // button, and `Enter` plays the hint bubble instead when the current level has no trials.
    _btnUnavailable->onClick.Add(this, [this] {
        if (_refCaseState == TrialCaseState::NotInCorrectLevel)
            _onBtnClick();
    });
    _videoEnter->onAccept.Add(this, [this] {
        if (_refCaseState == TrialCaseState::Ads)
            _onBtnAdsClick();
    });
}

void EnterCaseButton::SetState(TrialCaseState state, Engine::Callback<> onEnter, Engine::Callback<> onAdsEnter) {
    // State and callbacks are replaced together, so a row that is reused for another case never
    // acts for the former one.
    _refCaseState = state;
    _onBtnClick = std::move(onEnter);
    _onBtnAdsClick = std::move(onAdsEnter);
    _btnEnter->Object().SetActive(state == TrialCaseState::Normal);
    _videoEnter->Object().SetActive(state == TrialCaseState::Ads);
    const bool isUnavailable = state != TrialCaseState::Normal && state != TrialCaseState::Ads;
    _btnUnavailable->Object().SetActive(isUnavailable);
    _btnUnavailable->SetInteractable(state == TrialCaseState::NotInCorrectLevel);
    if (isUnavailable)
        _textUnavailable->SetText(Loc::GetText(StateTerm(state)));
    if (state == TrialCaseState::Ads)
        _videoEnter->UpdateADBtn();
}

void CaseSubPanel::SetData(const std::string& name, const std::string& desc, const std::vector<TrialReward>& rewards,
                           bool isGeneral, bool isNightCase, bool isInvestigating) {
    _textCaseName->SetText(Loc::GetText(name));
    _textCaseDesc->SetText(Loc::GetText(desc));
    // Panels are reused, so the rewards of the last case are hidden first. Two rewards of one type
    // do not add up: the later amount replaces the earlier.
    _transRewardMoney->SetActive(false);
    _transRewardGold->SetActive(false);
    _transRewardExp->SetActive(false);
    for (const TrialReward& reward : rewards) {
        switch (reward.RewardType) {
        case TrialRewardType::Cash:
            _transRewardMoney->SetActive(true);
            _textRewardMoney->SetText(std::to_string(reward.Amount));
            break;
        case TrialRewardType::Gem:
            _transRewardGold->SetActive(true);
            _textRewardGold->SetText(std::to_string(reward.Amount));
            break;
        case TrialRewardType::Exp:
            _transRewardExp->SetActive(true);
            // For side cases the amount in the table is not the experience itself but goes through
            // `GeneralCaseExp`; other cases show it as it stands.
            _textRewardExp->SetText(
                std::to_string(isGeneral ? TrialManager::GeneralCaseExp(reward.Amount) : reward.Amount));
            break;
        }
    }
    _imgMaskNightCase->SetActive(isNightCase);
    _imgMaskCaseInvest->SetActive(isInvestigating);
}

void VitalCaseSetNode::SetData(const VitalCaseSetData& set, bool isUnlocked) {
    _refData = &set;
    _imgNodeUnlock->SetActive(isUnlocked);
    _imgNodeLock->SetActive(!isUnlocked);
    _textName->SetText(isUnlocked ? Loc::GetText(set.Name) : "???");
    // A set that also asks for merit within its rank shows how much of it the player has, once he holds that rank,
    // as much as the top bar shows; before, the rank is what he needs first.
    const AccountManager& account = *AccountManager::Instance();
    const int need = set.UnlockConditions.CurrExp;
    if (need != 0 && account.OfficerLevel() >= set.UnlockConditions.UnlockLevel) {
        // Experience counts within a rank, so above the set's rank it can no longer be compared
        // and the need is shown as met. For rank 3 and 50, a player at rank 3 with 20 sees 20 of
        // 50, and one at rank 4 sees 50 of 50.
        const int have = account.OfficerLevel() == set.UnlockConditions.UnlockLevel ? account.OfficerExp() : need;
        _textUnlockCondition->SetText(Loc::GetModelText("trial_set_merit", have, need));
    } else {
        const auto* rank = TableManager::TbPrisonOfficerLevel().GetOrDefault(set.UnlockConditions.UnlockLevel);
        _textUnlockCondition->SetText(rank ? Loc::GetText(rank->Name) : std::string());
    }
}

void VitalCaseSetNode::SetSelected(bool isSelected) {
    // Only the seal grows: the names keep the size of their neighbours' and stay inside the bar.
    const float scale = isSelected ? kSelectedScale : 1;
    for (const auto& seal : {_imgNodeUnlock, _imgNodeLock})
        seal->SetLocalScale({scale, scale, 1});
}

// Spreads the nodes evenly between the two margins, measured from the bar's left end. With a width
// of 440, four nodes stand at 40, 160, 280 and 400. A single node goes to the middle, 220, which
// also keeps `count - 1` from being zero below.
std::vector<float> TrialCasePanel::NodePositions(float width, int count) {
    const float length = width - 2 * kEdgeing;
    if (count == 1)
        return {length / 2 + kEdgeing};
    std::vector<float> positions;
    for (int i = 0; i < count; ++i)
        positions.push_back(static_cast<float>(i) * length / static_cast<float>(count - 1) + kEdgeing);
    return positions;
}

// Fills the bar up to the last opened node and then part of the way to the first locked one. This
// relies on the sets being in the order in which they open.
float TrialCasePanel::SliderValue(float width, const std::vector<const VitalCaseSetData*>& sets) {
    if (sets.size() <= 1)
        return 1;
    const AccountManager& account = *AccountManager::Instance();
    const int level = account.OfficerLevel();
    const int exp = account.OfficerExp();
    const auto locked = std::ranges::find_if(sets, [&](const auto* set) { return !IsSetOpenedBy(*set, level, exp); });
    if (locked == sets.end())
        return 1;
    if (locked == sets.begin())
        return 0;
    const std::vector<float> positions = NodePositions(width, static_cast<int>(sets.size()));
    const std::size_t index = static_cast<std::size_t>(locked - sets.begin());
    const VitalCaseSetData& node = **locked;
    const VitalCaseSetData& before = *sets[index - 1];
    // Both amounts are measured from the point where the former set opened. Say that it asks for
    // level 2 and 50, the next for level 4 and 20, and that rows 2 and 3 hold 100 and 200: the
    // need is 300 + 20 - 50 = 270. A player at level 3 with 85 has 100 + 85 - 50 = 135, which is
    // half.
    int need = ExpBetween(before.UnlockConditions.UnlockLevel, node.UnlockConditions.UnlockLevel) +
               node.UnlockConditions.CurrExp - before.UnlockConditions.CurrExp;
    const int have = ExpBetween(before.UnlockConditions.UnlockLevel, level) + exp - before.UnlockConditions.CurrExp;
    // Missing level rows can bring the sum down to zero, which must not be divided by.
    if (need == 0)
        need = 1;
    const float t = std::clamp(static_cast<float>(have) / static_cast<float>(need), 0.0f, 1.0f);
    // The share is turned into a place between the two nodes, so that the fill meets them despite
    // the margins. With a width of 440, halfway from 160 to 280 is 220, a fill of 0.5.
    const float x = positions[index - 1] + t * (positions[index] - positions[index - 1]);
    return std::clamp(x / width, 0.0f, 1.0f);
}

Engine::Ref<Engine::Button> TrialCasePanel::Tutorial_BtnVitalCaseEnter() const {
    return _vitalCaseSubPanel->EnterButton()->NormalButton();
}

void TrialCasePanel::OnLoad() {
    CloseOnClick(_btnClose);
}

void TrialCasePanel::OnOpenBefore() {
    UiSounds::Popup();
    // These listeners are taken off again in `OnCloseAfter`, so a closed panel is not refilled.
    Messages::OnTrialTimeStageChange.AddListener(this, &TrialCasePanel::RefreshData);
    Messages::OnTrialPermissionGet.AddListener(this, &TrialCasePanel::RefreshData);
    _gCaseScroller->SetPosition(0);
}

void TrialCasePanel::OnCloseAfter() {
    Messages::OnTrialTimeStageChange.RemoveListener(this, &TrialCasePanel::RefreshData);
    Messages::OnTrialPermissionGet.RemoveListener(this, &TrialCasePanel::RefreshData);
}

void TrialCasePanel::RefreshData() {
    SetData(TrialManager::Instance()->GetTrialCasePanelModel());
}

// Reports the video button when at least one side case offers it. A refresh comes through here too
// and reports again.
void TrialCasePanel::SetData(const TrialCasePanelModel& model) {
    if (Fill(model))
        AnalyticsUtil::QorVideo(VideoSceneId::trialTimes, "show_button");
}

// Fills the panel without the report, since the player has not been shown anything yet.
std::vector<std::function<void()>> TrialCasePanel::PaintAheadPieces(const TrialCasePanelModel& model) {
    Fill(model);
    return Engine::PaintAheadPiecesAsShown(Object());
}

bool TrialCasePanel::Fill(const TrialCasePanelModel& model) {
    TrialManager& trials = *TrialManager::Instance();
    const TrialConfig& config = TrialConfig::Instance();
    std::string_view hint = "Verdict_Titps_List";
    if (trials.IsCurrLvTrialEnable()) {
        if (!model.IsInTime)
            hint = "Verdict_Titps_Rest";
        // Checked last so that it wins: with no permissions left, the hint for tomorrow replaces
        // the one about the hours.
        if (model.FreePermissionRemain <= 0)
            hint = "Verdict_Titps_Tomorrow";
    } else {
        hint = "Verdict_tips_newmap";
    }
    _textHintBubble->SetText(Loc::GetText(hint));
    _textRemainCount->SetText(
        Engine::Format("{0} / {1}", model.FreePermissionRemain, TrialPermissionHandler::MaxFreePermission()));

    // The chain of sets around the current one.
    for (const auto& node : _nodes)
        node->Object().SetActive(false);
    // At -1 no node is marked and no set is chosen further down.
    int currentIndex = -1;
    const auto sets = trials.GetCurrCaseSetRelevant(config.MaxCaseSetShowedCount, currentIndex);
    const float width = _caseSetProgress->Size().x;
    const std::vector<float> positions = NodePositions(width, static_cast<int>(sets.size()));
    for (std::size_t i = 0; i < sets.size(); ++i) {
        // Nodes are made only when there are more sets than ever before; spare ones stay hidden
        // from the loop above.
        if (i >= _nodes.size())
            _nodes.push_back(
                Engine::Instantiate(_nodeTemplate, Engine::Ref<Engine::SceneObject>(&_caseSetProgress->Object()))
                    ->GetComponent<VitalCaseSetNode>());
        const Engine::Ref<VitalCaseSetNode>& node = _nodes[i];
        node->Object().SetActive(true);
        node->SetData(*sets[i], trials.CheckCaseSetUnlock(*sets[i]));
        node->SetSelected(static_cast<int>(i) == currentIndex);
        const auto rect = node->Object().GetComponent<Engine::RectTransform>();
        // `NodePositions` measures from the left end, the anchored position from the middle: at a
        // width of 440, 40 becomes -180. The height set in the template is kept.
        rect->SetAnchoredPosition({positions[i] - width / 2, rect->AnchoredPosition().y});
    }
    _caseSetFill->SetFillAmount(SliderValue(width, sets));
    if (sets.empty())
        Engine::Log::Error("获取案件集进度条失败");
    _vitalCaseSubPanel->Object().SetActive(!sets.empty());
    _vitalCaseEmpty->SetActive(sets.empty());
    if (currentIndex >= 0)
        ChooseSet(*sets[static_cast<std::size_t>(currentIndex)]);

    // The side cases.
    bool hasAds = false;
    // One state holds for all side cases, so their rows show the same kind of button.
    const TrialCaseState generalState = trials.GetGeneralCaseState();
    for (const auto& row : _generalRows)
        row->Object().SetActive(false);
    for (std::size_t i = 0; i < model.GeneralCaseList.size(); ++i) {
        if (i >= _generalRows.size())
            _generalRows.push_back(
                Engine::Instantiate(_generalRowTemplate, _transGeneralCaseRoot)->GetComponent<CaseSubPanel>());
        const Engine::Ref<CaseSubPanel>& row = _generalRows[i];
        const TrialGeneralCaseData* caseData = model.GeneralCaseList[i];
        row->Object().SetActive(true);
        row->SetData(caseData->Name, caseData->Desc, caseData->RewardList, true, false, false);
        // The callbacks keep the pointer to the case, not the model, which may be gone by the time
        // of a click. The case's data must therefore outlive the row's use of it.
        row->EnterButton()->SetState(generalState,
                                     {this, [this, caseData] { Enter(nullptr, nullptr, caseData, false); }},
                                     {this, [this, caseData] { Enter(nullptr, nullptr, caseData, true); }});
        hasAds |= generalState == TrialCaseState::Ads;
    }
    _textTimeHint->SetText(Loc::GetModelText("Verdict_Time", Engine::Format("{0:D2}", config.TrialStartGameHour),
                                             Engine::Format("{0:D2}", config.TrialEndGameHour)));
    return hasAds;
}

void TrialCasePanel::ChooseSet(const VitalCaseSetData& set) {
    TrialManager& trials = *TrialManager::Instance();
    VitalCaseProgress progress;
    try {
        // This can throw; the error is logged and the case panel is left as it was, while the rest
        // of `Fill` goes on.
        progress = trials.GetCaseProgressInCaseSet(set.Id);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return;
    }
    const TrialVitalCaseData* caseData = progress.CaseData;
    const TrialCaseState state = progress.CaseState;
    // In these states the general title and description from the config stand in for the set's
    // own. The rewards are shown all the same, so `caseData` is needed in every state.
    const bool isHidden = state == TrialCaseState::Locked || state == TrialCaseState::CaseInvestigating ||
                          state == TrialCaseState::CheckAtNight;
    const TrialConfig& config = TrialConfig::Instance();
    _vitalCaseSubPanel->SetData(isHidden ? config.TrialCaseSetUnlockName : set.Name,
                                isHidden ? config.TrialCaseSetUnlockDesc : caseData->Desc, caseData->RewardList, false,
                                state == TrialCaseState::CheckAtNight, state == TrialCaseState::CaseInvestigating);
    // The callbacks hold `set` by reference beyond this call, so it must be a lasting record and
    // not a local copy.
    _vitalCaseSubPanel->EnterButton()->SetState(
        state, {this, [this, &set, caseData] { Enter(&set, caseData, nullptr, false); }},
        {this, [this, &set, caseData] { Enter(&set, caseData, nullptr, true); }});
}

// Either `set` and `vital` are given together, or `general` alone; `set` decides which pair of
// calls is used.
void TrialCasePanel::Enter(const VitalCaseSetData* set, const TrialVitalCaseData* vital,
                           const TrialGeneralCaseData* general, bool isAds) {
    UiSounds::Click();
    TrialManager& trials = *TrialManager::Instance();
    // Comes before anything that closes the panel, so that the player stays on it and sees the
    // hint move.
    if (!trials.IsCurrLvTrialEnable()) {
        _hintBubbleAnim->Play();
        return;
    }
    if (isAds) {
        // Closing is handed over as a callback, so the panel is still open when the video is asked
        // for. Without a video it closes first and the case is entered after.
        const Engine::Callback<> close{this, [this] { Close(); }};
        if (set)
            trials.EnterCaseAds(*set, *vital, close);
        else
            trials.EnterCaseAds(*general, close);
        return;
    }
    Close();
    if (set)
        trials.EnterCase(*set, *vital);
    else
        trials.EnterCase(*general);
}

} // namespace Gaolwick
