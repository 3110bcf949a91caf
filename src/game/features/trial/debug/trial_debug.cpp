// The court's page of the debug console: any case or investigation can be entered by its id, without the docket's
// rules, and cases can be completed at once. A case entered here records no progress and uses no permission.
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/scene/template.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/config/table_manager.h"
#include "game/debug/debug_gui.h"
#include "game/debug/gm_manager.h"
#include "game/features/trial/minigames/trial_minigame.h"
#include "game/features/trial/trial_manager.h"
#include "game/features/trial/trial_messages.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/build_config.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/lighting/day_night_manager.h"

namespace Gaolwick {

namespace {

// Registering and unregistering both pass this name, so the page is removed from the same category
// it was added to.
constexpr std::string_view kDebugCategory = "判案";
/// What a field shows before an id is typed into it.
constexpr std::string_view kNoEntry = "无数据";
constexpr std::string_view kCaseRunning = "!!!已有案件正在进行!!! 请先结束当前案件流程";

/// What the page's fields hold while the game runs; 0 is no entry.
struct DebugInputs {
    int miniGameIDInput = 0;
    int vitalCaseSetIDInput = 0;
    int vitalCaseIDInput = 0;
    int generalCaseIDInput = 0;
    std::string VitalCaseHintText;
    std::string GeneralCaseHintText;
};

// The page and the two DebugTryRun methods share this one object: the page writes the typed ids
// into it, and those methods read them from here instead of taking parameters.
DebugInputs& Inputs() {
    return Engine::RunState<DebugInputs>();
}

} // namespace

// The category and method passed here must stay the same as in UnregisterDebugOption, and both
// depend on the same build flag, so a build without Debug neither adds nor removes the page.
void TrialManager::RegisterDebugOption() {
    if (BuildConfig::Instance().Debug)
        GMManager::AddCategoryDebug(kDebugCategory, {this, &TrialManager::DrawTrialDebugPage});
}

void TrialManager::UnregisterDebugOption() {
    if (BuildConfig::Instance().Debug)
        GMManager::RemoveCategoryDebug(kDebugCategory, {this, &TrialManager::DrawTrialDebugPage});
}

void TrialManager::DrawTrialDebugPage() {
    DebugInputs& inputs = Inputs();
    DebugGui::Header("判案小游戏调试进入");
    DebugGui::Label("判案小游戏ID:");
    DebugGui::IntField(inputs.miniGameIDInput, 5, kNoEntry);
    // An id of 0 or below is ignored here without a message, while the case buttons below answer
    // one with a hint.
    if (DebugGui::Button("进入") && inputs.miniGameIDInput > 0) {
        if (IsMiniGameProcessing())
            DebugGui::Label("!!!已有小游戏正在运行!!! 请先结束当前小游戏流程");
        else
            Start(EnterMiniGameDebug(inputs.miniGameIDInput));
    }
    DebugGui::Space();
    DebugGui::Label("说明: "
                    "以调试模式进入案件，不会消耗权限，不会记录案件进度；\n推荐在判案时间段内使用，否则衙门中除当事人之"
                    "外的角色可能不在");
    DebugGui::Header("主线案件（重案）调试进入");
    DebugGui::Space(5);
    DebugGui::Label("说明: 主线案件属于某个[案件集]，需要同时提供案件集ID");
    DebugGui::Label("案件集ID:");
    DebugGui::IntField(inputs.vitalCaseSetIDInput, 4, kNoEntry);
    DebugGui::Label("案件ID:");
    DebugGui::IntField(inputs.vitalCaseIDInput, 4, kNoEntry);
    // The result is stored, not drawn at once, so the label below shows it on later draws too,
    // until the next press replaces it.
    if (DebugGui::Button("进入"))
        inputs.VitalCaseHintText = DebugTryRunVitalCase();
    DebugGui::Label(inputs.VitalCaseHintText);
    DebugGui::Header("一般案件调试进入");
    DebugGui::Space(5);
    DebugGui::Label("案件ID:");
    DebugGui::IntField(inputs.generalCaseIDInput, 4, kNoEntry);
    if (DebugGui::Button("进入"))
        inputs.GeneralCaseHintText = DebugTryRunGeneralCase();
    DebugGui::Label(inputs.GeneralCaseHintText);
}

// Refuses in order: a running trial, a malformed id, an unknown set, a case not in that set. Each
// refusal returns the text for the page, and nothing is changed before DebugEnterCase.
std::string TrialManager::DebugTryRunVitalCase() {
    const DebugInputs& inputs = Inputs();
    if (IsTrialProcessing())
        return std::string(kCaseRunning);
    // Since 0 means an untouched field, zero and negative ids are turned away before any table is
    // searched.
    if (inputs.vitalCaseSetIDInput <= 0 || inputs.vitalCaseIDInput <= 0)
        return "输入的案件集ID或案件ID格式错误";
    const VitalCaseSetData* set = TableManager::TbTrialVitalCaseSet().GetOrDefault(inputs.vitalCaseSetIDInput);
    if (!set)
        return "输入的案件集ID不存在，请检查";
    // Only the chosen set's own list is searched. With set 2 and case 7 typed in, case 7 is
    // refused if it belongs to set 3 alone, because the set's type later decides how the case is
    // entered.
    const auto caseData = std::ranges::find(set->CaseList, inputs.vitalCaseIDInput, &TrialVitalCaseData::Id);
    if (caseData == set->CaseList.end())
        return "输入的案件ID不存在(在指定案件集中不存在)，请检查";
    DebugEnterCase(*set, *caseData);
    return "";
}

std::string TrialManager::DebugTryRunGeneralCase() {
    const DebugInputs& inputs = Inputs();
    if (IsTrialProcessing())
        return std::string(kCaseRunning);
    if (inputs.generalCaseIDInput <= 0)
        return "输入的案件ID格式错误";
    const TrialGeneralCaseData* caseData = TableManager::TbTrialGeneralCase().GetOrDefault(inputs.generalCaseIDInput);
    if (!caseData)
        return "输入的案件ID不存在，请检查";
    DebugEnterCase(*caseData);
    return "";
}

void TrialManager::DebugEnterCase(const VitalCaseSetData& set, const TrialVitalCaseData& caseData) {
    // Checked before any state changes, so a case without a flow row leaves the debug flag, the
    // court's opening and the music as they were.
    if (!TableManager::TbTrialCaseFlow().GetOrDefault(caseData.Id))
        return Engine::Log::Error("案件流程表未配置，案件ID: " + std::to_string(caseData.Id));
    _isCaseRunningInDebugMode = true;
    // Ends the court's opening before the case starts, so that litigants still being released do
    // not keep arriving during it.
    _court.ForceCompleteStartTrialCinematic();
    AudioManager::PlayMusic(AudioConfig::Instance().InvestigateBGM);
    // The routine is handed addresses, so both arguments must be table rows that outlast this
    // call, not local copies. The last argument is true only for a set of the Hell type.
    _caseEnter = Start(ProcessCaseEnter(&set, &caseData, set.CaseSetType == TrialVitalCaseSetType::Hell));
}

// A general case belongs to no set, so the routine gets a null set and is never entered as a Hell
// case.
void TrialManager::DebugEnterCase(const TrialGeneralCaseData& caseData) {
    if (!TableManager::TbTrialCaseFlow().GetOrDefault(caseData.Id))
        return Engine::Log::Error("案件流程表未配置，案件ID: " + std::to_string(caseData.Id));
    _isCaseRunningInDebugMode = true;
    _court.ForceCompleteStartTrialCinematic();
    AudioManager::PlayMusic(AudioConfig::Instance().InvestigateBGM);
    _caseEnter = Start(ProcessCaseEnter(nullptr, &caseData, false));
}

// Looks the row up first, so an unknown id ends the routine with no flag raised and no page
// closed.
Engine::Routine TrialManager::EnterMiniGameDebug(int miniGameID) {
    const TrialMiniGameData* row = TableManager::TbTrialMiniGame().GetOrDefault(miniGameID);
    if (!row) {
        Engine::Log::Error(Engine::Format("缺少ID为 {0} 的小游戏数据，请检查小游戏配置表中的数据", miniGameID));
        co_return;
    }
    // Raised before the first co_await, so the game already counts as running while the camera
    // fades.
    _isTrialProcessing = _isMiniGameProcessing = _isMiniGameDebug = true;
    UIManager::Instance()->CloseAll({});
    co_await CameraManager::Instance()->FadeTrialCamera(false, 0.8f);
    // If the scene cannot start, the exit routine runs at once to reopen the pages and lower the
    // flags. Otherwise this routine ends with the flags still raised, and they stay so until
    // ExitMiniGameDebug.
    if (!StartMiniGameScene(*row))
        co_await ExitMiniGameDebug();
}

Engine::Routine TrialManager::ExitMiniGameDebug() {
    co_await EndMiniGameScene();
    UIManager::Instance()->OpenPage(UIPageID::MainPage);
    UIManager::Instance()->OpenPage(UIPageID::MainInfoBarPage);
    co_await CameraManager::Instance()->FadeTrialCamera(true, 1);
    // Lowered last, after the fade back, so the trial counts as processing until the return is
    // complete.
    _isMiniGameProcessing = _isMiniGameDebug = _isTrialProcessing = false;
}

// Applies a won case's results without playing it. Nothing happens while a trial runs, when there
// is no open set, or when the current case is missing, locked or already closed.
void TrialManager::DebugCompleteCurrVitalCase() {
    if (IsTrialProcessing())
        return;
    const VitalCaseSetData* set = GetCurrCaseSet();
    if (!set || CheckCaseSetClose(*set))
        return;
    // Held by value, so after RecordCaseProgress moves the set on, the reward and the analytics
    // below still refer to the case just completed.
    const VitalCaseProgress progress = GetCaseProgressInCaseSet(set->Id);
    if (!progress.CaseData || progress.CaseState == TrialCaseState::Locked ||
        progress.CaseState == TrialCaseState::CaseClose)
        return;
    _court.RemoveLitigantsOfCase(progress.CaseData->Id);
    // Lives until the method returns, so the progress, reward and counters all change within one
    // transaction.
    const ScopedTransaction transaction(ETransactionName::TrialCaseDataChange);
    RecordCaseProgress(*set, *progress.CaseData);
    ApplyReward(progress.CaseData->RewardList, false);
    AccountManager& account = *AccountManager::Instance();
    Messages::OnCashUpdate.Broadcast(account.CurrLevelCash());
    Messages::OnGemUpdate.Broadcast(account.Gem());
    Messages::OnExpUpdate.Broadcast();
    ++VitalCaseSucceed;
    // The total is raised directly, but the level's count goes through its setter as a new value:
    // a count of 2 is passed as 3.
    SetVitalTrialSucceed(currLvVitalCaseSucceed + 1);
    account.AddOfficerCase();
    Messages::OnTrialVitalCaseClose.Broadcast();
    AnalyticsUtil::OnTrialEvent(progress.CaseData->Id, "main", progress.CaseData->CaseMethod, "success");
    InvestigatingCaseSet.clear();
    // Comes last because the court should be refilled from the progress already recorded; the
    // finished case's litigants were removed above.
    _court.ReplenishLitigantActor();
}

// Completes a random row of the general case table, whatever id is typed on the page. An empty
// table returns first, as there would be no row to pick.
void TrialManager::DebugCompleteGeneralCase() {
    const auto& cases = TableManager::TbTrialGeneralCase().DataList();
    if (cases.empty())
        return;
    const TrialGeneralCaseData& caseData = cases[static_cast<std::size_t>(Engine::Random::Index(cases.size()))];
    const ScopedTransaction transaction(ETransactionName::TrialCaseDataChange);
    ApplyReward(caseData.RewardList, true);
    ++GeneralCaseSucceed;
    SetGeneralTrialSucceed(currLvGeneralCaseSucceed + 1);
    AccountManager::Instance()->AddOfficerCase();
    AnalyticsUtil::OnTrialEvent(caseData.Id, "side", caseData.CaseMethod, "success");
}

} // namespace Gaolwick
