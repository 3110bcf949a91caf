// The reports about play. Those about videos and purchases are in analytics_commerce.cpp.
#include "game/commerce/sdk/analytics_util.h"

#include "engine/core/math.h"
#include "game/commerce/sdk/analytics_event.h"
#include "game/commerce/sdk/attribution_config.h"
#include "game/commerce/sdk/sdk_managers.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/app_util.h"
#include "game/framework/build_config.h"
#include "game/framework/game_links.h"
#include "game/framework/mlog.h"

namespace Gaolwick::AnalyticsUtil {
namespace {

using Engine::ToText;

/// An instrument is reported by its place in this list, from 1.
constexpr int kInstrumentIds[] = {3001, 3101, 3102, 3103, 3104, 3201};

// Read-only access for the reports in this namespace; none of them changes the account through it.
const AccountManager& Account() {
    return *AccountManager::Instance();
}

// Logs the change and wraps it as the one-entry set that the three QorUser functions pass on. The
// log line is therefore written before the service is called.
EventParams UserProperty(std::string_view operation, std::string_view key, std::string_view value) {
    MLog::Log("AnalyticsUtil", Engine::Format(" AnalyticsUtil - {0}, key:{1}, value:{2} ", operation, key, value));
    return {{std::string(key), std::string(value)}};
}

// 3101 is second in the list and gives "2"; an id that is not listed gives an empty text.
// Reordering the list would change the meaning of digits already reported.
std::string InstrumentDigit(int itemId) {
    const int* found = std::ranges::find(kInstrumentIds, itemId);
    return found == std::end(kInstrumentIds) ? std::string() : ToText(found - kInstrumentIds + 1);
}

std::string JudgeMode(CaseMethod method) {
    switch (method) {
    case CaseMethod::Dialogue:
        return "text";
    case CaseMethod::Question:
        return "quest";
    case CaseMethod::Minigame:
        return "minigame";
    }
    // Reached only by a value without a case above, which then goes by its enum name.
    return Engine::EnumName(method);
}

} // namespace

void Init() {
    SdkAnalyticsManager::RelayEvents& relays = SdkAnalyticsManager::Relays();
    relays.onAdShowSucc.Add(&OnAdShowSucc);
    relays.onAdClicked.Add(&OnAdClicked);
    relays.onAdRevenuePaid.Add(&OnAdRevenuePaid);
    relays.onPurchaseVerifyFinish.Add(&OnPurchaseVerifyFinish);
}

std::string GetIsDebugString() {
    return BuildConfig::Instance().Debug ? "debug" : "online";
}

std::int64_t GetTimeStampNow() {
    // Whole seconds, with the remainder cut off: 5999 milliseconds give 5.
    return AppUtil::GetTimeStampNow() / 1000;
}

void QorUserSet(std::string_view key, std::string_view value) {
    SdkAnalyticsManager::QorUserSet(UserProperty("QorUserSet", key, value));
}

void QorUserSetOnce(std::string_view key, std::string_view value) {
    SdkAnalyticsManager::QorUserSetOnce(UserProperty("QorUserSetOnce", key, value));
}

void QorUserAdd(std::string_view key, std::string_view value) {
    SdkAnalyticsManager::QorUserAdd(UserProperty("QorUserAdd", key, value));
}

void OnGameStart() {
    OnCashChanged();
    QorUserSet("last_version", AndroidUtils::GetVersionName());
    QorUserSet("isdebug", GetIsDebugString());
    QorUserSet("adjust_id", SdkAppManager::GetDeviceId());
    QorUserSetOnce("first_loading_times", ToText(SdkAppManager::GetSecondsFromStart()));
}

// Going to the background counts as an exit, since a mobile system may end a paused app without
// further notice. OnGameExit can therefore run several times in one session, and should send only
// what may be repeated.
void OnAppPause(bool isPause) {
    if (isPause)
        OnGameExit();
}

void OnGameExit() {
    OnCashChanged();
    QorUserSetOnce("first_exist_rank", ToText(Account().OfficerLevel()));
}

void OnCashChanged() {
    QorUserSet("last_cash", ToText(Account().CurrLevelCash()));
}

void OnGemChanged() {
    QorUserSet("last_gem", ToText(Account().Gem()));
}

// The current amount is read from the account for gems, coins and exp, and taken from `valueNow`
// otherwise. Calling this before the account has changed would make "last_amount" wrong.
void OnResourceChange(int changeType, std::string_view resourceType, std::string_view resPosition, int changeNumber,
                      int valueNow, int, int itemId) {
    const bool isGain = changeType == kResourceGain;
    std::string source(resPosition);
    std::int64_t current = valueNow;
    if (resourceType == "yuanbao") {
        // Gems refresh the "last_gem" property here; coins do not refresh "last_cash", which has
        // its own call, OnCashChanged.
        OnGemChanged();
        current = Account().Gem();
    } else if (resourceType == "coin") {
        current = Account().CurrLevelCash();
        if (isGain)
            QorUserAdd("total_get_cash", ToText(changeNumber));
    } else if (resourceType == "exp") {
        current = Account().OfficerExp();
    } else if (resourceType == "item") {
        // The digit tells instruments apart within one source: "Shop_ItemAddItem" with 3201
        // becomes "Shop_ItemAddItem6".
        source += InstrumentDigit(itemId);
    }

    // The amount before the change is worked out backwards. A gain of 50 that leaves 120 reports
    // 70, and a use of 50 that leaves 120 reports 170, so `changeNumber` has to be positive in
    // both directions.
    AnalyticsEvent(isGain ? "resource_get" : "resource_use")
        .With("resouce_type", resourceType)
        .With("res_source", source)
        .With("number", changeNumber)
        .With("last_amount", isGain ? current - changeNumber : current + changeNumber)
        .Send();
}

void OnUIButtonClick(std::string_view buttonName, bool isMain) {
    AnalyticsEvent("ui_click")
        .With("button_type", isMain ? "main_page" : "function_page")
        .With("button_name", buttonName)
        .Send();
}

void OnGuide(int stateID, std::string_view) {
    AnalyticsEvent("guidance").With("step", stateID).Send();
}

// The rank is kept per prison: reaching 7 in level 2 sets "last_rank_2" to "7". The unnamed time
// is not sent.
void OnOfficerLevelUp(int currentLevel, float) {
    QorUserSet("last_levelup_date", ToText(GetTimeStampNow()));
    QorUserSet("last_rank_" + ToText(GameLinks::CurrentLevelId()), ToText(currentLevel));
    AttributionConfig::Report(AttributionConfig::Instance().OfficerLevel, currentLevel);
    AnalyticsEvent("score_value_up").Send();
}

// Anything but "quality" counts as an item. The id goes under "area" or "item_id" accordingly,
// whereas attribution gets the total item level and not `level`.
void BuildLevelUp(int, int buffid, std::string_view uptype, int level) {
    AttributionConfig::Report(AttributionConfig::Instance().BuildingLevel, GameLinks::CurrentTotalItemLevel());
    const bool isRoom = uptype == "quality";
    QorUserAdd(isRoom ? "total_up_area" : "total_up_item", "1");
    AnalyticsEvent("levelup")
        .With(isRoom ? "area" : "item_id", buffid)
        .With("levelup_type", isRoom ? "area" : "item")
        .With("level_id", level)
        .Send();
}

void OnMapEnter() {
    // Each prison has its own key, such as "join_map_date_03" for level 3, and it is set once, so
    // returning to a prison is meant to keep the first date.
    QorUserSetOnce("join_map_date_0" + ToText(GameLinks::CurrentLevelId()), ToText(GetTimeStampNow()));
}

void OnMapEvent(int battleid, int battleresult, float costtime) {
    constexpr int kArrived = 0;
    constexpr int kPassed = 3;
    // The result is recoded for the report: arrival (0) becomes 1, passed (3) becomes 2, and other
    // results become 0.
    const int status = battleresult == kPassed ? 2 : battleresult == kArrived ? 1 : 0;
    AnalyticsEvent("map_arrival")
        .With("arrival_map_id", battleid)
        .With("cost_time", Engine::RoundToInt(costtime))
        .With("map_status", status)
        .Send();
}

void OnTaskEvent(int taskid, std::string_view taskType, std::string_view taskStatus) {
    AnalyticsEvent("task").With("task_id", taskid).With("task_type", taskType).With("task_status", taskStatus).Send();
}

void OnTrialEvent(int id, std::string_view type, CaseMethod caseMethod, std::string_view status) {
    AnalyticsEvent("judge")
        .With("judge_id", id)
        .With("judge_type", type)
        .With("judge_mode", JudgeMode(caseMethod))
        .With("judge_status", status)
        .Send();
}

void OnGetSevenDaysBonus(int day, bool isDouble) {
    // Counts one sign-in whether or not the bonus was doubled; only the event tells the two apart.
    QorUserAdd("signdays", "1");
    AnalyticsEvent("sign_in").With("sign_in_days", day).With("reward_type", isDouble ? "double" : "normal").Send();
}

void OnGetOnlineReward() {
    QorUserAdd("online_reward_times", "1");
}

} // namespace Gaolwick::AnalyticsUtil
