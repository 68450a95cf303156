#pragma once

// The game's log facade. Every call goes to each installed printer, in installation order, and to
// the platform's Log; both stay silent until somebody installs a printer, and the game installs
// none. Debug<T> names the module by T's qualified C++ name; on the platform log a line with a
// module reads "[Module] message".
//
// Note: this namespace holds a `Platform` of its own; code inside `Logic` names the platform
// layer as `::Platform`.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Utils/Logger/ILogPrinter.h"

namespace Logic::Platform::Logger {

class Log final {
public:
    Log() = delete;

    // Appends a printer; an empty pointer is an ArgumentNullError.
    static void InstallPrinter(std::shared_ptr<ILogPrinter> printer);
    static void ClearPrinters();

    static void Debug(std::string_view message) { Info("", message); }
    template <typename T>
    static void Debug(std::string_view message) {
        Info(TypeName(typeid(T)), message);
    }
    static void Error(const std::exception& exception);
    static void Error(std::string_view message);

    // The readable qualified name of a type ("Utils::MessageBus::MessageBus").
    static std::string TypeName(const std::type_info& type);

private:
    static void Info(std::string_view module, std::string_view message);
    static std::vector<std::shared_ptr<ILogPrinter>>& Printers();
};

}  // namespace Logic::Platform::Logger
