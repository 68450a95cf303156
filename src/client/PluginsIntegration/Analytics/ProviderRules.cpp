#include "PluginsIntegration/Analytics/ProviderRules.h"

#include <charconv>

namespace PluginsIntegration::Analytics {

std::optional<std::string> RewardedCountEventName(int totalCount) {
    if (totalCount > 20 || totalCount % 5 != 0) return std::nullopt;
    std::string name = std::to_string(totalCount);
    name += "_rew";
    return name;
}

std::string ShortestText(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace PluginsIntegration::Analytics
