/*
 * Picks the Android or the dummy handler for each of three interfaces and forwards the managers'
 * calls to it. Install makes the choice by asking for a HostBridge, so the bridge has to be in
 * place before the Init functions run. The choice lives in the engine's run state, where Handler
 * looks it up anew for each call. Store calls go through App, which throws when there is no
 * handler, while ad and analytics calls are dropped or answer false. AndroidUtils asks for the
 * bridge itself and needs no Init.
 */
#include "game/commerce/sdk/sdk_managers.h"

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/frame.h"
#include "engine/core/host.h"
#include "game/commerce/sdk/android/sdk_ad_google_play_handler.h"
#include "game/commerce/sdk/android/sdk_analytics_google_play_handler.h"
#include "game/commerce/sdk/android/sdk_app_google_play_handler.h"
#include "game/commerce/sdk/dummy/sdk_ad_dummy_handler.h"
#include "game/commerce/sdk/dummy/sdk_analytics_dummy_handler.h"
#include "game/commerce/sdk/dummy/sdk_app_dummy_handler.h"
#include "game/framework/assets/app_config.h"
#include "game/framework/mlog.h"

namespace Gaolwick {
namespace {

// The interface is part of the type, so each of the three has an entry of its own in the run
// state. The bare interface pointer cannot tell that its object has gone; the component reference
// beside it can, and Handler tests that one.
template <class Interface>
struct InstalledHandler {
    Engine::Ref<Engine::Component> component;
    Interface* handler = nullptr;
};

/// Null before `Install`, and once the handler has gone at the end of the run.
template <class Interface>
Interface* Handler() {
    const auto& installed = Engine::RunState<InstalledHandler<Interface>>();
    return installed.component ? installed.handler : nullptr;
}

// Meant to run once for each interface in a run, since every call runs the handler's Init again.
template <class Interface, class Android, class Dummy>
void Install() {
    // Generic because the two Instance calls return references to different classes.
    auto use = [](auto handler) {
        // Stored before Init, so code that Init calls can already reach the handler through its
        // manager.
        Engine::RunState<InstalledHandler<Interface>>() = {handler, handler.Get()};
        handler->Init();
    };
    if (HostBridge::Get())
        use(Android::Instance());
    else
        use(Dummy::Instance());
}

// Turns a missing handler into an error, so the forwarding functions below need no check of their
// own. The reference is fetched for each call and should not be kept.
ISdkAppHandler& App() {
    ISdkAppHandler* handler = Handler<ISdkAppHandler>();
    if (!handler)
        throw Engine::Error("SdkAppManager is not initialised");
    return *handler;
}

// A link left empty in the configuration opens nothing.
void OpenConfiguredLink(const std::string& url) {
    if (!url.empty())
        Engine::GetHost().OpenLink(url);
}

// Gives the optional a type of its own, by which the run state finds it.
struct LoggedInUser {
    std::optional<UserInfoJsonInfo> info;
};

} // namespace

// This and the next two are defaults that a handler may replace; the dummy handler keeps all
// three.
void ISdkAppHandler::ExitGame() {
    Engine::RequestQuit();
}

void ISdkAppHandler::ShowUserProtocol() {
    OpenConfiguredLink(AppConfig::Instance().ProtocolURL);
}

void ISdkAppHandler::ShowPrivacyPolicy() {
    OpenConfiguredLink(AppConfig::Instance().PrivacyURL);
}

void SdkAppManager::Init() {
    Install<ISdkAppHandler, SdkAppGooglePlayHandler, SdkAppDummyHandler>();
}

void SdkAppManager::ExitGame() {
    App().ExitGame();
}

void SdkAppManager::ShowUserProtocol() {
    App().ShowUserProtocol();
}

void SdkAppManager::ShowPrivacyPolicy() {
    App().ShowPrivacyPolicy();
}

void SdkAppManager::InitIAP(TextCallback onPendingOrder) {
    App().InitIAP(std::move(onPendingOrder));
}

void SdkAppManager::PurchaseInApp(const std::string& skuId, TextCallback onSuccess, TextCallback onFailure) {
    App().PurchaseInApp(skuId, std::move(onSuccess), std::move(onFailure));
}

std::string SdkAppManager::GetPriceById(const std::string& skuId) {
    return App().GetPriceById(skuId);
}

void SdkAppManager::RestoredPurchase(TextListCallback onSuccess, TextCallback onFailure) {
    App().RestoredPurchase(std::move(onSuccess), std::move(onFailure));
}

std::string SdkAppManager::GetDeviceId() {
    return App().GetDeviceId();
}

int SdkAppManager::GetSecondsFromStart() {
    return App().GetSecondsFromStart();
}

// The choice is only logged here; nothing is stored or passed to the handler.
void SdkAppManager::OnStorageChosen(bool isCloud) {
    MLog::Log("SdkAppManager", "OnStorageChosen " + Engine::ToText(isCloud));
}

std::optional<UserInfoJsonInfo>& SdkAppManager::UserInfo() {
    return Engine::RunState<LoggedInUser>().info;
}

void SdkAdManager::Init() {
    Install<ISdkAdHandler, SdkAdGooglePlayHandler, SdkAdDummyHandler>();
}

// False means either that there is no handler or that it has no video, and callers cannot tell
// which.
bool SdkAdManager::IsRewardVideoReady() {
    ISdkAdHandler* handler = Handler<ISdkAdHandler>();
    return handler && handler->IsRewardVideoReady();
}

// Without a handler onWatched is dropped uncalled, so a caller must not block on it.
void SdkAdManager::ShowRewardVideo(const std::string& sceneID, Engine::Callback<> onWatched) {
    if (auto* handler = Handler<ISdkAdHandler>())
        handler->ShowRewardVideo(sceneID, std::move(onWatched));
}

// One record for the run, handed out by reference. RevenueAnalytics reads it to name the ad in its
// events, so it has to be filled in before they are sent.
SdkAdManager::LastNotice& SdkAdManager::Last() {
    return Engine::RunState<LastNotice>();
}

void SdkAnalyticsManager::Init() {
    Install<ISdkAnalyticsHandler, SdkAnalyticsGooglePlayHandler, SdkAnalyticsDummyHandler>();
}

void SdkAnalyticsManager::AdjustSetEvent(const std::string& token) {
    if (auto* handler = Handler<ISdkAnalyticsHandler>(); handler && !token.empty())
        handler->AdjustEvent(token);
}

// The handler is looked up again here and in the three calls below, so events sent after it has
// gone at the end of the run are dropped, just as before Init.
void SdkAnalyticsManager::QorEvent(const std::string& eventId, const EventParams& params) {
    if (auto* handler = Handler<ISdkAnalyticsHandler>())
        handler->QorEvent(eventId, params);
}

void SdkAnalyticsManager::QorUserSetOnce(const EventParams& params) {
    if (auto* handler = Handler<ISdkAnalyticsHandler>())
        handler->QorUserSetOnce(params);
}

void SdkAnalyticsManager::QorUserSet(const EventParams& params) {
    if (auto* handler = Handler<ISdkAnalyticsHandler>())
        handler->QorUserSet(params);
}

void SdkAnalyticsManager::QorUserAdd(const EventParams& params) {
    if (auto* handler = Handler<ISdkAnalyticsHandler>())
        handler->QorUserAdd(params);
}

// Whoever raises these events and whoever listens must both come through here, to share the run's
// one set.
SdkAnalyticsManager::RelayEvents& SdkAnalyticsManager::Relays() {
    return Engine::RunState<RelayEvents>();
}

std::string AndroidUtils::GetVersionName() {
    const auto host = HostBridge::Get();
    return host ? host->GetPackageInfo().versionName : AppConfig::Instance().Version;
}

int AndroidUtils::GetVersionCode() {
    const auto host = HostBridge::Get();
    return host ? host->GetPackageInfo().versionCode : AppConfig::Instance().BundleVersionCode;
}

} // namespace Gaolwick
