#pragma once

// A crash reporter that drops every report, for benchmarks that need one to build their services.

#include <exception>
#include <string>

#include "PluginsIntegration/CrashReporting/ICrashReporter.h"

namespace BenchScreens {

class SilentCrashReporter final : public PluginsIntegration::CrashReporting::ICrashReporter {
public:
    void ReportNonFatal(const std::string&, std::exception_ptr) override {}
};

}  // namespace BenchScreens
