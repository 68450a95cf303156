#include "rx/Event.h"

#include <exception>
#include <string>

#include "errors/ErrorText.h"
#include "log/EngineLog.h"

namespace Platform::Rx::Detail {

void LogHandlerFailure(std::string_view eventName, std::string_view source) noexcept {
    try {
        const std::string what = ErrorText(std::current_exception());
        std::string where = source.empty() ? std::string() : " of '" + std::string(source) + "'";
        EngineLog::Error("A handler of event '" + std::string(eventName) + "'" + where + " failed: " + what);
    } catch (...) {
        // Out of memory or a failing log: the raise goes on regardless.
    }
}

}  // namespace Platform::Rx::Detail
