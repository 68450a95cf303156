/*
 * Passes non-fatal errors to the crash-reporting service, with the cause turned into text. Making
 * that text happens inside the same try block as the service call, so a failure in either is
 * logged and goes no further.
 */
#include "PluginsIntegration/CrashReporting/CrashReporter.h"

#include <optional>
#include <string>
#include <typeinfo>

#include "di/TypeName.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace PluginsIntegration::CrashReporting {

namespace {

std::optional<std::string> CauseText(const std::exception_ptr& cause) {
    if (!cause) return std::nullopt;
    try {
        // Rethrowing is how the type behind an exception_ptr is found; catching by reference keeps
        // the derived class for typeid.
        std::rethrow_exception(cause);
    } catch (const std::exception& error) {
        return Platform::Di::TypeName(typeid(error)) + ": " + error.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

CrashReporter::CrashReporter(std::shared_ptr<Platform::Services::ICrashReportingService> service)
    : _service(Platform::NotNull(std::move(service), "service")) {}

void CrashReporter::ReportNonFatal(const std::string& message, std::exception_ptr cause) {
    try {
        _service->RecordNonFatal(message, CauseText(cause));
    } catch (...) {
        Platform::EngineLog::Error("A crash report could not be made: " + message);
    }
}

}  // namespace PluginsIntegration::CrashReporting
