#pragma once

// What more than one analytics provider does the same way.

#include <optional>
#include <string>

namespace PluginsIntegration::Analytics {

// The count event of a rewarded video ("10_rew"): for a total count of at most 20 that is a
// multiple of 5; nothing otherwise.
std::optional<std::string> RewardedCountEventName(int totalCount);

}  // namespace PluginsIntegration::Analytics
