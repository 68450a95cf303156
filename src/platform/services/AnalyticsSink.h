#pragma once

// AnalyticsSink: the desktop stand-in for an outside analytics service. Every call becomes one
// JSON line {"time", "kind", "name", "values"} appended to "<service>.jsonl" in the folder given
// (the data folder's "analytics" folder); the time is UTC in ISO 8601. Once the file would grow past
// MaxBytes it is renamed to "<service>.jsonl.1" (replacing the older one) and a new file begins,
// so a service keeps at most two files. Appends are flushed at once, so Flush has nothing to do.

#include <cstdint>
#include <memory>
#include <string>

#include "services/IAnalyticsSink.h"
#include "services/IDataFolder.h"
#include "time/IClock.h"

namespace Platform::Services {

class AnalyticsSink final : public IAnalyticsSink {
public:
    static constexpr std::uintmax_t DefaultMaxBytes = 4u * 1024u * 1024u;

    // `service` names the files ("attribution"); ArgumentNullError for an empty folder or clock,
    // ArgumentError for a service name that is not a plain file name.
    AnalyticsSink(std::shared_ptr<IDataFolder> folder, std::string service, std::shared_ptr<const IClock> clock,
                  std::uintmax_t maxBytes = DefaultMaxBytes);

    void Log(std::string_view kind, std::string_view name, const Json::Document& values) override;
    void Flush() override {}

    const std::string& FileName() const { return _file; }
    const std::string& RotatedFileName() const { return _rotated; }

private:
    std::shared_ptr<IDataFolder> _folder;
    std::shared_ptr<const IClock> _clock;
    std::uintmax_t _maxBytes;
    std::string _file;
    std::string _rotated;
};

}  // namespace Platform::Services
