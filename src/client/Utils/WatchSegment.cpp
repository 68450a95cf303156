/*
 * Takes a clock reading on construction and logs the difference on the first Dispose, explicit or
 * from the destructor.
 */
#include "Utils/WatchSegment.h"

#include <exception>

#include "errors/NotNull.h"
#include "log/EngineLog.h"
#include "text/Format.h"

namespace Utils {

WatchSegment::WatchSegment(std::string message, std::shared_ptr<const Platform::IMonotonicClock> clock)
    : _message(std::move(message)), _clock(Platform::NotNull(std::move(clock), "clock")), _start(_clock->Elapsed()) {}

WatchSegment::~WatchSegment() {
    // An exception leaving a destructor would end the program.
    try {
        Dispose();
    } catch (const std::exception& error) {
        Platform::EngineLog::Exception(error);
    }
}

void WatchSegment::Dispose() {
    if (_disposed) return;
    // Set before logging, so if the log call throws, the destructor's Dispose doesn't try again.
    _disposed = true;
    const Platform::TimeSpan elapsed = _clock->Elapsed() - _start;
    Platform::EngineLog::Info(
        Platform::Text::Format("{0} : [{1}ms]", _message, elapsed.Ticks() / Platform::TimeSpan::TicksPerMillisecond));
}

}  // namespace Utils
