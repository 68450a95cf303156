#pragma once

// The engine log: where start-up "[INIT] " lines, routine failures and other engine messages go.
// Unlike the general Log facade it prints by default (to stderr through spdlog). It can be sent
// to a file in the data folder, and a test can capture its lines.

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "log/Log.h"

namespace Platform {

class EngineLog final {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // Logs an exception caught at a boundary (a routine, a callback) with its message.
    static void Exception(const std::exception& error);

    // Adds a file sink; later lines go to both stderr and the file.
    static void AddFile(const std::filesystem::path& file);
    // Drops stderr output (the headless tests keep their output clean this way).
    static void SetConsoleEnabled(bool enabled);
};

// Collects every engine log line while alive; lines still reach the other sinks.
class ScopedEngineLogCapture final {
public:
    ScopedEngineLogCapture();
    ~ScopedEngineLogCapture();
    ScopedEngineLogCapture(const ScopedEngineLogCapture&) = delete;
    ScopedEngineLogCapture& operator=(const ScopedEngineLogCapture&) = delete;
    const std::vector<LogLine>& Lines() const { return _lines; }
    bool Contains(std::string_view fragment) const;

    void Append(LogLevel level, std::string_view message) { _lines.push_back({level, std::string(message)}); }

private:
    std::vector<LogLine> _lines;
    ScopedEngineLogCapture* _previous = nullptr;
};

}  // namespace Platform
