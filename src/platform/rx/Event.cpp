#include "rx/Event.h"

#include <exception>
#include <string>

#include "errors/ErrorText.h"
#include "log/EngineLog.h"

namespace Platform::Rx::Detail {

void LogHandlerFailure(std::string_view eventName) noexcept {
    try {
        const std::string what = ErrorText(std::current_exception());
        EngineLog::Error("A handler of event '" + std::string(eventName) + "' failed: " + what);
    } catch (...) {
        // Out of memory or a failing log: the raise goes on regardless.
    }
}

}  // namespace Platform::Rx::Detail
