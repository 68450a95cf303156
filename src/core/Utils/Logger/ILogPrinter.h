#pragma once

#include <exception>
#include <string_view>

namespace Logic::Platform::Logger {

// Where the game's Log facade writes once a printer is installed.
class ILogPrinter {
public:
    virtual ~ILogPrinter() = default;
    virtual void Info(std::string_view module, std::string_view message) = 0;
    virtual void Error(const std::exception& exception) = 0;
};

}  // namespace Logic::Platform::Logger
