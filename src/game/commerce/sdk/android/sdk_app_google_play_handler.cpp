/*
 * Carries store, login, gift code, remote configuration and save requests to the Android host.
 * Some calls return their answer at once; the others store callbacks, and the answer comes later
 * as a named message to `OnHostMessage`. A message carries no request id, so each kind of request
 * has one slot and the newest request owns it. Callbacks are therefore stored before the host is
 * called.
 */
#include "game/commerce/sdk/android/sdk_app_google_play_handler.h"

#include "engine/core/format.h"
#include "engine/core/host.h"
#include "engine/core/strings.h"
#include "game/commerce/sdk/sdk_managers.h"
#include "game/framework/assets/app_config.h"
#include "game/framework/mlog.h"

#include <cctype>

namespace Gaolwick {
namespace {

constexpr std::string_view kAppTag = "SdkAppGooglePlayHandler";

// Messages that are accepted without any action, so that `OnHostMessage` doesn't report them as
// unknown.
constexpr std::string_view kUnusedNotices[] = {"OnUserInfo", "OnSyncSuccessCachedStorage", "OnSyncSuccessRemoteStorage",
                                               "OnSyncSuccess", "OnStorageChosen"};

// A null answer becomes an empty string, which `GetString` in turn treats as missing.
std::string TextOf(const Engine::Json& answer) {
    return answer.IsNull() ? std::string() : answer.AsString();
}

// Percent-encodes byte by byte: a space becomes %20, and a two-byte UTF-8 letter becomes two
// escapes, such as %C3%A9.
std::string EscapeForUrl(std::string_view text) {
    std::string escaped;
    // Unsigned, because `std::isalnum` is undefined for negative values, which bytes above 127
    // could otherwise have.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.')
            escaped += static_cast<char>(c);
        else
            escaped += Engine::Format("%{0:X2}", int{c});
    }
    return escaped;
}

} // namespace

// An unfinished order arrives as `OnPurchaseCompleted`, just as a new purchase does, which is why
// the two share a slot.
void SdkAppGooglePlayHandler::InitIAP(TextCallback onPendingOrder) {
    _onPurchased = std::move(onPendingOrder);
    CallActivity("InitIAP", AppConfig::Instance().GetIAPSkuJsonInfo());
}

void SdkAppGooglePlayHandler::PurchaseInApp(const std::string& skuId, TextCallback onSuccess, TextCallback onFailure) {
    MLog::Log(kAppTag, "PurchaseInApp " + skuId);
    _onPurchased = std::move(onSuccess);
    _onPurchaseFailed = std::move(onFailure);
    CallActivity("PurchaseInApp", skuId);
}

// Both slots are emptied first, so that the callback can begin another purchase.
void SdkAppGooglePlayHandler::FinishPurchase(TextCallback outcome, const std::string& argument) {
    // `outcome` is a copy taken by value, so emptying the members doesn't empty the callback about
    // to be called.
    _onPurchased = {};
    _onPurchaseFailed = {};
    outcome(argument);
}

std::string SdkAppGooglePlayHandler::GetPriceById(const std::string& skuId) {
    return TextOf(CallActivity("GetPriceById", skuId));
}

int SdkAppGooglePlayHandler::GetSecondsFromStart() {
    return static_cast<int>(CallActivity("GetSecondsFromStart").AsInteger());
}

bool SdkAppGooglePlayHandler::OnHostMessage(std::string_view message, const std::string& argument) {
    // The arguments name users, orders and gift codes, so they stay out of the log.
    MLog::Log(kAppTag, message);
    // Purchase callbacks are dropped after either outcome. Those for region, login and upload stay
    // in their slots until the next request replaces them, so a repeated message calls them again.
    if (message == "OnPurchaseCompleted")
        FinishPurchase(_onPurchased, argument);
    else if (message == "OnPurchaseFailed")
        FinishPurchase(_onPurchaseFailed, argument);
    else if (message == "OnPurchaseVerifyFinish")
        SdkAnalyticsManager::Relays().onPurchaseVerifyFinish(argument);
    else if (message == "OnGetDeviceIdSuccess")
        _deviceId = argument;
    else if (message == "OnRemoteConfigActive")
        SdkAnalyticsManager::Relays().onRemoteConfigActive();
    else if (message == "OnQueryCdKeyFinish")
        _onCdKeyQueried.CallOnce(argument);
    else if (message == "OnActivateCdKey")
        _onCdKeyActivated.CallOnce(argument);
    else if (message == "OnGetRegion")
        _onRegion(argument);
    else if (message == "OnLoginSuccess")
        _onLoggedIn(argument);
    else if (message == "OnLoginFailed")
        _onLoginFailed(argument);
    else if (message == "OnUploadSaveSuccess")
        _onUploaded(argument);
    else if (message == "OnUploadSaveFailed")
        _onUploadFailed(argument);
    else
        return std::ranges::count(kUnusedNotices, message) > 0;
    return true;
}

std::string SdkAppGooglePlayHandler::GetAppName() const {
    return AppConfig::Instance().AppName;
}

void SdkAppGooglePlayHandler::RequestStoreReview() const {
    Engine::GetHost().OpenLink("market://details?id=" + AppConfig::Instance().packageName);
}

// Opens a mail draft. The subject and body are escaped because a space or an ampersand would break
// the link: an app named "My Game" gives a subject that starts with FeedBack_My%20Game_GP_.
void SdkAppGooglePlayHandler::FeedBack() const {
    const std::string subject = Engine::Format("FeedBack_{0}_GP_{1}_{2}", GetAppName(), AndroidUtils::GetVersionName(),
                                               HostBridge::Get()->OperatingSystem());
    Engine::GetHost().OpenLink(Engine::Format("mailto:{0}?subject={1}&body={2}", AppConfig::Instance().SupportEmail,
                                              EscapeForUrl(subject), EscapeForUrl(" I meet some problems ")));
}

// Goes to a static method of the application class, unlike the other requests here, which go to
// the activity.
void SdkAppGooglePlayHandler::ABTestEvent() const {
    HostBridge::Get()->CallStatic(HostBridge::kApplicationClass, "ABTestDay", {});
}

// The host's null and its empty text both give the default, so a key can't be set to an empty
// value on purpose.
std::string SdkAppGooglePlayHandler::GetString(const std::string& key, const std::string& defaultValue) const {
    const std::string text = TextOf(CallActivity("GetString", key));
    return text.empty() ? defaultValue : text;
}

// Asks for the text with an empty default, so a missing key fails to parse like any bad value. "
// 42 " gives 42, while "3000000000" parses but doesn't fit an `int` and gives the default.
int SdkAppGooglePlayHandler::GetInt(const std::string& key, int defaultValue) const {
    const std::optional<long long> value = Engine::ParseInteger(Engine::Trim(GetString(key, {})));
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : defaultValue;
}

float SdkAppGooglePlayHandler::GetFloat(const std::string& key, float defaultValue) const {
    return static_cast<float>(Engine::ParseNumber(Engine::Trim(GetString(key, {}))).value_or(defaultValue));
}

// Case and outer spaces don't matter: " TRUE " is true and "False" is false. Other text, "1" and
// "0" included, gives the default.
bool SdkAppGooglePlayHandler::GetBool(const std::string& key, bool defaultValue) const {
    const std::string text = Engine::ToLower(Engine::Trim(GetString(key, {})));
    return text == "true" || (text != "false" && defaultValue);
}

// A second query before the first answer replaces the callback, which then receives whichever
// answer comes first.
void SdkAppGooglePlayHandler::QueryCdKey(const std::string& cdKey, TextCallback onAnswer) {
    _onCdKeyQueried = std::move(onAnswer);
    CallActivity("QueryCdKey", cdKey);
}

void SdkAppGooglePlayHandler::ActivateCdKey(const std::string& userid, const std::string& cdKey,
                                            TextCallback onAnswer) {
    _onCdKeyActivated = std::move(onAnswer);
    CallActivity("ActivateCdKey", userid, cdKey);
}

void SdkAppGooglePlayHandler::GetRegion(TextCallback onAnswer) {
    _onRegion = std::move(onAnswer);
    CallActivity("GetRegion");
}

// Sends `LoginWithGooglePlay`; the host's plain `Login` request belongs to `InitLogin`.
void SdkAppGooglePlayHandler::Login(TextCallback onSuccess, TextCallback onFailure) {
    _onLoggedIn = std::move(onSuccess);
    _onLoginFailed = std::move(onFailure);
    CallActivity("LoginWithGooglePlay");
}

std::string SdkAppGooglePlayHandler::GetSaveInfoString(const std::string& key) const {
    return TextOf(CallActivity("GetSaveInfoString", key));
}

void SdkAppGooglePlayHandler::UploadSaveInfo(TextCallback onSuccess, TextCallback onFailure) {
    _onUploaded = std::move(onSuccess);
    _onUploadFailed = std::move(onFailure);
    CallActivity("UploadSaveInfo");
}

} // namespace Gaolwick
