// One event for the analytics service, which begins with the parameters that every event has.
//
//     AnalyticsEvent("guidance").With("step", 1001).Send();
#pragma once

#include "engine/core/format.h"
#include "game/commerce/sdk/sdk_records.h"

namespace Gaolwick {

class [[nodiscard]] AnalyticsEvent {
public:
    explicit AnalyticsEvent(std::string name);

    AnalyticsEvent& With(const std::string& key, Engine::FormatArg value);
    void Send() const;

private:
    std::string _name;
    EventParams _params;
};

} // namespace Gaolwick
