// Analytics without a host: events go to the log, and the rest is dropped.
#pragma once

#include "game/commerce/sdk/sdk_handlers.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

class SdkAnalyticsDummyHandler : public Singleton<SdkAnalyticsDummyHandler>, public ISdkAnalyticsHandler {
public:
    void Init() override {}
    void AdjustEvent(const std::string&) override {}
    void QorEvent(const std::string& eventId, const EventParams& params) override;
    void QorUserSetOnce(const EventParams&) override {}
    void QorUserSet(const EventParams&) override {}
    void QorUserAdd(const EventParams&) override {}
    void OnCustomEvent(const std::string& eventId, const EventParams& params) const;
};

} // namespace Gaolwick
