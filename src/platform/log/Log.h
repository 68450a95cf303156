#pragma once

// The general log facade. It stays silent until a printer is installed, so game code may log
// freely; a test installs a capturing printer to read what was logged.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogLevel { Debug, Warning, Error };

class ILogPrinter {
public:
    virtual ~ILogPrinter() = default;
    virtual void Print(LogLevel level, std::string_view message) = 0;
};

class Log final {
public:
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Installs the printer every later line goes to; an empty pointer makes the log silent again.
    static void SetPrinter(std::shared_ptr<ILogPrinter> printer);
    static bool HasPrinter();

private:
    static void Write(LogLevel level, std::string_view message);
};

struct LogLine {
    LogLevel Level;
    std::string Text;
    bool operator==(const LogLine&) const = default;
};

// Collects every line while it is installed; restores the previous printer when destroyed.
class CapturingLogPrinter final : public ILogPrinter, public std::enable_shared_from_this<CapturingLogPrinter> {
public:
    void Print(LogLevel level, std::string_view message) override;
    const std::vector<LogLine>& Lines() const { return _lines; }
    void Clear() { _lines.clear(); }

private:
    std::vector<LogLine> _lines;
};

class ScopedLogCapture final {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    const std::vector<LogLine>& Lines() const { return _printer->Lines(); }
    void Clear() { _printer->Clear(); }

private:
    std::shared_ptr<CapturingLogPrinter> _printer;
    std::shared_ptr<ILogPrinter> _previous;
};

}  // namespace Platform
