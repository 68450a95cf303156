#pragma once

// CrashReport: one non-fatal report as the crash-reporting services keep it, and CrashContext,
// what they attach to each report (user id, custom keys, the last breadcrumbs).

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Services {

struct CrashReport {
    std::string Message;
    std::optional<std::string> Cause;
    std::string UserId;
    std::map<std::string, std::string> Keys;
    std::vector<std::string> Breadcrumbs;  // oldest first

    // One line of JSON (no line break): {"Message":..,"Cause":..,"UserId":..,"Keys":{..},"Breadcrumbs":[..]};
    // text that is not valid UTF-8 is written with replacement characters.
    std::string ToJsonLine() const;
};

class CrashContext final {
public:
    static constexpr std::size_t MaxBreadcrumbs = 50;

    void SetUserId(const std::string& userId) { _userId = userId; }
    void SetCustomKey(const std::string& key, const std::string& value) { _keys[key] = value; }
    // Keeps the latest MaxBreadcrumbs.
    void AddBreadcrumb(const std::string& message);
    CrashReport Report(const std::string& message, const std::optional<std::string>& cause) const;

private:
    std::string _userId;
    std::map<std::string, std::string> _keys;
    std::deque<std::string> _breadcrumbs;
};

}  // namespace Platform::Services
