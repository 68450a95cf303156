#include "rx/Event.h"

#include <exception>
#include <string>

#include "log/EngineLog.h"

namespace Platform::Rx::Detail {

void LogHandlerFailure(std::string_view eventName) noexcept {
    try {
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(std::current_exception());
        } catch (const std::exception& error) {
            what = error.what();
        } catch (...) {
        }
        EngineLog::Error("A handler of event '" + std::string(eventName) + "' failed: " + what);
    } catch (...) {
        // Out of memory or a failing log: the raise goes on regardless.
    }
}

}  // namespace Platform::Rx::Detail
