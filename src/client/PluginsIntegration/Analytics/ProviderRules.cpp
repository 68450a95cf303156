#include "PluginsIntegration/Analytics/ProviderRules.h"


namespace PluginsIntegration::Analytics {

std::optional<std::string> RewardedCountEventName(int totalCount) {
    if (totalCount > 20 || totalCount % 5 != 0) return std::nullopt;
    std::string name = std::to_string(totalCount);
    name += "_rew";
    return name;
}

}  // namespace PluginsIntegration::Analytics
