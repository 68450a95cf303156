#pragma once

// ICrashReportingService: the crash-reporting service. It keeps a user id, custom keys and the
// latest breadcrumbs (short log lines) and attaches them to every non-fatal report. Nothing here
// throws: reports are made from inside error handling.

#include <functional>
#include <optional>
#include <string>

namespace Platform::Services {

enum class DependencyStatus { Available, UnavailableOther };

class ICrashReportingService {
public:
    using DependencyHandler = std::function<void(DependencyStatus)>;

    virtual ~ICrashReportingService() = default;

    // Asks whether what the service needs is there; answers once, later, on the main thread.
    virtual void CheckDependencies(DependencyHandler handler) = 0;
    // While off, reports are dropped.
    virtual void SetCrashCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    // Adds a breadcrumb.
    virtual void Log(const std::string& message) = 0;
    // Records a non-fatal report; `cause` is the text of the exception behind it, if any.
    virtual void RecordNonFatal(const std::string& message, const std::optional<std::string>& cause) = 0;
};

}  // namespace Platform::Services
