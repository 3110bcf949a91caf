/*
 * Writes both kinds of event to the log through one helper, which puts the method's name in front.
 */
#include "game/commerce/sdk/dummy/sdk_analytics_dummy_handler.h"

#include "game/framework/mlog.h"

namespace Gaolwick {
namespace {

// Lists the parameters as quoted pairs: a=1 and b=2 come out as {"a":"1","b":"2"}. The comma
// depends on whether anything has been written yet.
void LogEvent(const std::string& kind, const std::string& eventId, const EventParams& params) {
    std::string pairs;
    for (const auto& [key, value] : params)
        pairs += (pairs.empty() ? "\"" : ",\"") + key + "\":\"" + value + '"';
    MLog::Log("SdkAnalyticsDummyHandler", kind + "  eventId: " + eventId + " {" + pairs + '}');
}

} // namespace

void SdkAnalyticsDummyHandler::QorEvent(const std::string& eventId, const EventParams& params) {
    LogEvent("QorEvent", eventId, params);
}

void SdkAnalyticsDummyHandler::OnCustomEvent(const std::string& eventId, const EventParams& params) const {
    LogEvent("OnCustomEvent", eventId, params);
}

} // namespace Gaolwick
