#pragma once

// WatchSegment: times a stretch of start-up work for the engine log. Made at the start of the
// stretch; Dispose (or the destructor) writes "{message} : [{ms}ms]" once, with the whole
// milliseconds read on the monotonic clock:
//
//     {
//         WatchSegment segment("[INIT] Start scenario", clock);
//         StartScenario();
//     }   // "[INIT] Start scenario : [12ms]"

#include <memory>
#include <string>

#include "rx/IDisposable.h"
#include "time/IMonotonicClock.h"
#include "time/TimeSpan.h"

namespace Utils {

class WatchSegment final : public Platform::Rx::IDisposable {
public:
    // Throws ArgumentNullError for an empty clock.
    WatchSegment(std::string message, std::shared_ptr<const Platform::IMonotonicClock> clock);
    WatchSegment(const WatchSegment&) = delete;
    WatchSegment& operator=(const WatchSegment&) = delete;
    ~WatchSegment() override;

    void Dispose() override;

private:
    std::string _message;
    std::shared_ptr<const Platform::IMonotonicClock> _clock;
    Platform::TimeSpan _start;
    bool _disposed = false;
};

}  // namespace Utils
