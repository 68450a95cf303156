/*
 * Gathers the user id, custom keys and breadcrumbs in one context and builds a report from it at
 * the moment a non-fatal error is recorded. Dependency handlers take a separate path: they queue
 * up until AnswerDependencies gives them all the same status.
 */
#pragma once

// FakeCrashReportingService: keeps the reports in memory, for tests; its dependency checks wait
// until the test answers them.

#include <cstddef>
#include <utility>
#include <vector>

#include "errors/Error.h"
#include "services/CrashReport.h"
#include "services/ICrashReportingService.h"

namespace Platform::Services {

class FakeCrashReportingService final : public ICrashReportingService {
public:
    void CheckDependencies(DependencyHandler handler) override { _pending.push_back(std::move(handler)); }
    void SetCrashCollectionEnabled(bool enabled) override { _enabled = enabled; }
    void SetUserId(const std::string& userId) override { _context.SetUserId(userId); }
    void SetCustomKey(const std::string& key, const std::string& value) override { _context.SetCustomKey(key, value); }
    void Log(const std::string& message) override { _context.AddBreadcrumb(message); }
    void RecordNonFatal(const std::string& message, const std::optional<std::string>& cause) override {
        // While collection is off the report is lost, not queued, but the context still takes in
        // ids, keys and breadcrumbs for later reports.
        if (_enabled) _reports.push_back(_context.Report(message, cause));
    }

    // Answers every pending dependency check; throws InvalidOperationError when none is pending.
    void AnswerDependencies(DependencyStatus status) {
        if (_pending.empty()) throw InvalidOperationError("No dependency check is pending");
        // The queue is emptied before the first handler runs, so a handler that calls
        // CheckDependencies again adds to the new queue instead of changing the one being walked.
        // That new check waits for the next AnswerDependencies.
        for (auto& handler : std::exchange(_pending, {}))
            if (handler) handler(status);
    }

    const std::vector<CrashReport>& Reports() const { return _reports; }
    bool IsCrashCollectionEnabled() const { return _enabled; }
    std::size_t PendingChecks() const { return _pending.size(); }

private:
    CrashContext _context;
    std::vector<DependencyHandler> _pending;
    std::vector<CrashReport> _reports;
    bool _enabled = true;
};

}  // namespace Platform::Services
