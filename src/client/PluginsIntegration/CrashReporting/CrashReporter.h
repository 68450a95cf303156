#pragma once

// CrashReporter: the game's ICrashReporter over the platform's crash-reporting service. The cause
// is written as its class and message ("Platform::FormatError: bad text"); a cause that is not a
// std::exception as "unknown exception". It never throws.

#include <memory>

#include "PluginsIntegration/CrashReporting/ICrashReporter.h"
#include "services/ICrashReportingService.h"

namespace PluginsIntegration::CrashReporting {

class CrashReporter final : public ICrashReporter {
public:
    // Throws ArgumentNullError for an empty service.
    explicit CrashReporter(std::shared_ptr<Platform::Services::ICrashReportingService> service);

    void ReportNonFatal(const std::string& message, std::exception_ptr cause) override;

private:
    std::shared_ptr<Platform::Services::ICrashReportingService> _service;
};

}  // namespace PluginsIntegration::CrashReporting
