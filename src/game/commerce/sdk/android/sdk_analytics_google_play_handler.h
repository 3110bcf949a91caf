// Analytics and attribution through the Android host.
#pragma once

#include "game/commerce/sdk/host_bridge.h"
#include "game/commerce/sdk/sdk_handlers.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

// Sends each event straight to the host, whether or not the dependency check has been answered.
// The flag is for callers that choose to wait, such as the ad handler before it reports an
// impression.
class SdkAnalyticsGooglePlayHandler : public Singleton<SdkAnalyticsGooglePlayHandler>,
                                      public ISdkAnalyticsHandler,
                                      public HostMessageReceiver {
public:
    void Init() override { HostBridge::Get()->CheckAnalyticsDependencies(); }
    void AdjustEvent(const std::string& eventId) override { CallActivity("AdjustEvent", eventId); }
    void QorEvent(const std::string& eventId, const EventParams& params) override;
    void QorUserSetOnce(const EventParams& params) override;
    void QorUserSet(const EventParams& params) override;
    void QorUserAdd(const EventParams& params) override;
    // Reaches the host as a `QorEvent`, so the host can't tell the two apart.
    void OnCustomEvent(const std::string& eventId, const EventParams& params) { QorEvent(eventId, params); }

    /// Only the events of single ad impressions wait for it.
    bool IsAnalyticsSdkReady() const { return _isAnalyticsSdkReady; }

    bool OnHostMessage(std::string_view message, const std::string& argument) override;

private:
    // Goes from false to true on a good status and is not lowered again.
    bool _isAnalyticsSdkReady = false;
};

} // namespace Gaolwick
