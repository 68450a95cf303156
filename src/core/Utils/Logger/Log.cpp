/*
 * Hands each log call to the installed printers, in order, and then to the platform log. The
 * printers sit in one process-wide list, and each call walks its own copy of it. A text error is
 * wrapped in an exception object, so it takes the same path as a caught one.
 */
#include "Utils/Logger/Log.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <utility>

#include "errors/Error.h"
#include "log/Log.h"

namespace Logic::Platform::Logger {

std::vector<std::shared_ptr<ILogPrinter>>& Log::Printers() {
    // Built on first use, so a printer can be installed even while other statics are still being
    // initialised.
    static std::vector<std::shared_ptr<ILogPrinter>> printers;
    return printers;
}

void Log::InstallPrinter(std::shared_ptr<ILogPrinter> printer) {
    if (!printer) throw ::Platform::ArgumentNullError("Value cannot be null. (Parameter 'printer')");
    Printers().push_back(std::move(printer));
}

void Log::ClearPrinters() { Printers().clear(); }

void Log::Info(std::string_view module, std::string_view message) {
    // A copy, so that a printer may install or clear printers while it prints.
    const auto printers = Printers();
    for (const auto& printer : printers) printer->Info(module, message);
    if (module.empty())
        ::Platform::Log::Debug(message);
    else
        ::Platform::Log::Debug(fmt::format("[{}] {}", module, message));
}

void Log::Error(const std::exception& exception) {
    const auto printers = Printers();
    for (const auto& printer : printers) printer->Error(exception);
    ::Platform::Log::Error(exception.what());
}

void Log::Error(std::string_view message) { Error(::Platform::Error(std::string(message))); }

std::string Log::TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // A successful demangling gives a malloc buffer, so its text is copied here before the free
    // below; on failure the raw name serves and free gets a null pointer, which it accepts.
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace Logic::Platform::Logger
