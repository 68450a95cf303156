/*
 * Keeps crash context in memory and writes it out with each non-fatal report. The enabled switch
 * gates only the writing: ids, keys and breadcrumbs are still gathered while it is off, and show
 * up in reports made after it is on again.
 */
#include "services/CrashReportingService.h"

#include <exception>

#include "errors/NotNull.h"
#include "log/EngineLog.h"
#include "services/NextFrame.h"

namespace Platform::Services {

CrashReportingService::CrashReportingService(std::shared_ptr<IDataFolder> folder)
    : _folder(NotNull(std::move(folder), "folder")) {}

void CrashReportingService::CheckDependencies(DependencyHandler handler) {
    if (!handler) return;
    try {
        // The subscription must be kept, since destroying it would cancel the call; destroying the
        // service therefore cancels a pending answer.
        _pending += PostNextFrame([handler = std::move(handler)] { handler(DependencyStatus::Available); });
    } catch (const std::exception& error) {
        EngineLog::Exception(error);
    }
}

void CrashReportingService::RecordNonFatal(const std::string& message, const std::optional<std::string>& cause) {
    if (!_enabled) return;
    try {
        const std::string line = _context.Report(message, cause).ToJsonLine() + "\n";
        _folder->AppendRotating(FileName, RotatedFileName, line, MaxFileBytes);
    } catch (const std::exception& error) {
        EngineLog::Error(std::string("A crash report could not be written: ") + error.what());
    } catch (...) {
        EngineLog::Error("A crash report could not be written");
    }
}

}  // namespace Platform::Services
