#pragma once

// AnalyticsSinks: where each outside analytics service's records go, bound once in the root
// container by whoever builds it (the desktop's JSON-lines sinks, or a test's fakes). The ads
// adapter logs its impressions to the app-analytics sink as well.

#include <memory>

#include "services/IAnalyticsSink.h"

namespace Initialization::Data {

struct AnalyticsSinks {
    std::shared_ptr<Platform::Services::IAnalyticsSink> Attribution;
    std::shared_ptr<Platform::Services::IAnalyticsSink> Metrics;
    std::shared_ptr<Platform::Services::IAnalyticsSink> App;
};

}  // namespace Initialization::Data
