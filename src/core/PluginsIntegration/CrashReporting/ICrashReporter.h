#pragma once

// ICrashReporter: the crash-reporting service's non-fatal report. The application implements it (a
// report file on the desktop); the analytics fan-out reports a provider's failure through it.

#include <exception>
#include <string>

namespace PluginsIntegration::CrashReporting {

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    // Records one non-fatal report with its message; cause is the exception that led to it (may be
    // empty). Must not throw: callers report from inside their own error handling.
    virtual void ReportNonFatal(const std::string& message, std::exception_ptr cause) = 0;
};

}  // namespace PluginsIntegration::CrashReporting
