/*
 * Sends each engine message to the capture in force, then to an spdlog logger, then to the
 * listeners. Info, Warning, Error and Exception all go through Write, and the state they share is
 * built on first use. The logger holds one distributing sink, so outputs can come and go without
 * rebuilding it.
 */
#include "log/EngineLog.h"

#include <memory>

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "log/LogListeners.h"

namespace Platform {

namespace {

struct EngineLogState {
    std::shared_ptr<spdlog::sinks::stderr_sink_mt> console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks = std::make_shared<spdlog::sinks::dist_sink_mt>();
    std::shared_ptr<spdlog::logger> logger;
    bool consoleEnabled = true;
    ScopedEngineLogCapture* capture = nullptr;

    EngineLogState() {
        // The console joins before set_pattern, which passes the format on to the sinks held at
        // that moment.
        sinks->add_sink(console);
        logger = std::make_shared<spdlog::logger>("engine", sinks);
        logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
        logger->set_level(spdlog::level::debug);
        logger->flush_on(spdlog::level::warn);
    }
};

EngineLogState& State() {
    static EngineLogState state;
    return state;
}

void Write(LogLevel level, spdlog::level::level_enum spdLevel, std::string_view message) {
    auto& state = State();
    if (state.capture) state.capture->Append(level, message);
    // The fixed "{}" keeps braces inside a message from being read as format fields.
    state.logger->log(spdLevel, "{}", message);
    LogListeners::Notify(level, message);
}

}  // namespace

// LogLevel has no info step, so captures and listeners get Debug while spdlog prints info.
void EngineLog::Info(std::string_view message) { Write(LogLevel::Debug, spdlog::level::info, message); }
void EngineLog::Warning(std::string_view message) { Write(LogLevel::Warning, spdlog::level::warn, message); }
void EngineLog::Error(std::string_view message) { Write(LogLevel::Error, spdlog::level::err, message); }
void EngineLog::Exception(const std::exception& error) {
    Write(LogLevel::Error, spdlog::level::err, std::string("Exception: ") + error.what());
}

void EngineLog::AddFile(const std::filesystem::path& file) {
    State().sinks->add_sink(std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string()));
}

void EngineLog::SetConsoleEnabled(bool enabled) {
    auto& state = State();
    // add_sink does not look for duplicates, so enabling twice would print each line twice.
    if (enabled == state.consoleEnabled) return;
    state.consoleEnabled = enabled;
    if (enabled) state.sinks->add_sink(state.console);
    else state.sinks->remove_sink(state.console);
}

// Captures nest as a stack: the inner one takes the lines while it lives, and they must end in
// reverse order.
ScopedEngineLogCapture::ScopedEngineLogCapture() : _previous(State().capture) { State().capture = this; }

ScopedEngineLogCapture::~ScopedEngineLogCapture() { State().capture = _previous; }

bool ScopedEngineLogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : _lines)
        if (line.Text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace Platform
