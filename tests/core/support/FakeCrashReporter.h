#pragma once

// FakeCrashReporter: keeps every non-fatal report, with the text of the exception that caused it.

#include <exception>
#include <string>
#include <vector>

#include "PluginsIntegration/CrashReporting/ICrashReporter.h"

namespace CoreTests {

struct NonFatalReport {
    std::string Message;
    // The cause's what(), "" without a cause, "unknown exception" for a cause that is no std::exception.
    std::string Cause;
    std::exception_ptr CausePtr;
};

class FakeCrashReporter final : public PluginsIntegration::CrashReporting::ICrashReporter {
public:
    void ReportNonFatal(const std::string& message, std::exception_ptr cause) override {
        _reports.push_back({message, Describe(cause), cause});
    }

    const std::vector<NonFatalReport>& Reports() const { return _reports; }
    void Clear() { _reports.clear(); }

    static std::string Describe(const std::exception_ptr& cause) {
        if (!cause) return "";
        try {
            std::rethrow_exception(cause);
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
            return "unknown exception";
        }
    }

private:
    std::vector<NonFatalReport> _reports;
};

}  // namespace CoreTests
