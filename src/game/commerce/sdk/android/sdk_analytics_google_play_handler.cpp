/*
 * Sends events and user properties to the Android host, with their parameters as JSON text. The
 * one message it handles is the result of the dependency check that `Init` starts.
 */
#include "game/commerce/sdk/android/sdk_analytics_google_play_handler.h"

#include "engine/core/codec.h"
#include "engine/core/log.h"
#include "game/framework/mlog.h"

namespace Gaolwick {

void SdkAnalyticsGooglePlayHandler::QorEvent(const std::string& eventId, const EventParams& params) {
    CallActivity("QorEvent", eventId, Engine::ToJson(params));
}

void SdkAnalyticsGooglePlayHandler::QorUserSetOnce(const EventParams& params) {
    CallActivity("QorUserSetOnce", Engine::ToJson(params));
}

void SdkAnalyticsGooglePlayHandler::QorUserSet(const EventParams& params) {
    CallActivity("QorUserSet", Engine::ToJson(params));
}

void SdkAnalyticsGooglePlayHandler::QorUserAdd(const EventParams& params) {
    CallActivity("QorUserAdd", Engine::ToJson(params));
}

// Just the exact text "0" raises the ready flag; another status is logged as an error and leaves
// the flag as it was. Both count as handled, so both return true.
bool SdkAnalyticsGooglePlayHandler::OnHostMessage(std::string_view message, const std::string& argument) {
    if (message != "OnDependenciesChecked")
        return false;
    MLog::Log("SdkAnalyticsGooglePlayHandler", "Dependency status " + argument);
    if (argument == "0")
        _isAnalyticsSdkReady = true;
    else
        Engine::Log::Error("The analytics library lacks something that it depends on: status " + argument);
    return true;
}

} // namespace Gaolwick
