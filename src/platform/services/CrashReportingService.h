#pragma once

// CrashReportingService: the desktop's crash reporting, a report file in the data folder.
// Each non-fatal report is one JSON line (CrashReport::ToJsonLine) appended to
// "crash-reports.jsonl". Before a line would take the file past MaxFileBytes (4 MiB), the file
// becomes "crash-reports.jsonl.1" (replacing the one before) and a new file starts, so the
// reports never take more than about twice that. The dependency check answers Available in the
// next frame. Collection is on until switched off. A report that cannot be written is dropped
// with an engine-log error: nothing here throws.

#include <cstdint>
#include <memory>
#include <string_view>

#include "rx/Subscription.h"
#include "services/CrashReport.h"
#include "services/ICrashReportingService.h"
#include "services/IDataFolder.h"

namespace Platform::Services {

class CrashReportingService final : public ICrashReportingService {
public:
    static constexpr std::string_view FileName = "crash-reports.jsonl";
    static constexpr std::string_view RotatedFileName = "crash-reports.jsonl.1";
    static constexpr std::uintmax_t MaxFileBytes = 4 * 1024 * 1024;

    explicit CrashReportingService(std::shared_ptr<IDataFolder> folder);

    void CheckDependencies(DependencyHandler handler) override;
    void SetCrashCollectionEnabled(bool enabled) override { _enabled = enabled; }
    void SetUserId(const std::string& userId) override { _context.SetUserId(userId); }
    void SetCustomKey(const std::string& key, const std::string& value) override { _context.SetCustomKey(key, value); }
    void Log(const std::string& message) override { _context.AddBreadcrumb(message); }
    void RecordNonFatal(const std::string& message, const std::optional<std::string>& cause) override;

private:
    std::shared_ptr<IDataFolder> _folder;
    CrashContext _context;
    Rx::DisposableList _pending;
    bool _enabled = true;
};

}  // namespace Platform::Services
