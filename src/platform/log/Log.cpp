/*
 * Holds one shared printer in a function-local static and passes each line first to it, if set,
 * and then to the listeners, which hear the line even when the log is silent.
 */
#include "log/Log.h"

#include "log/LogListeners.h"

namespace Platform {

namespace {
std::shared_ptr<ILogPrinter>& Printer() {
    static std::shared_ptr<ILogPrinter> printer;
    return printer;
}
}  // namespace

void Log::SetPrinter(std::shared_ptr<ILogPrinter> printer) { Printer() = std::move(printer); }

bool Log::HasPrinter() { return Printer() != nullptr; }

void Log::Write(LogLevel level, std::string_view message) {
    // Keep the printer alive while it prints, even if it replaces itself.
    if (auto printer = Printer()) printer->Print(level, message);
    LogListeners::Notify(level, message);
}

void CapturingLogPrinter::Print(LogLevel level, std::string_view message) {
    _lines.push_back({level, std::string(message)});
}

// _previous is read before the body installs the new printer, so nested captures must end in
// reverse order.
ScopedLogCapture::ScopedLogCapture() : _printer(std::make_shared<CapturingLogPrinter>()), _previous(Printer()) {
    Log::SetPrinter(_printer);
}

ScopedLogCapture::~ScopedLogCapture() { Log::SetPrinter(_previous); }

}  // namespace Platform
