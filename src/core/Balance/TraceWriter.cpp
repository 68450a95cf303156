/*
 * Picks an engine log call by trace level and filters nothing: even Off is written, as an info
 * line.
 */
#include "Balance/TraceWriter.h"

#include "errors/Error.h"
#include "log/EngineLog.h"

namespace Balance {

void TraceWriter::Trace(TraceLevel level, std::string_view message) const {
    switch (level) {
        case TraceLevel::Error:
            Platform::EngineLog::Error(message);
            return;
        case TraceLevel::Warning:
            Platform::EngineLog::Warning(message);
            return;
        case TraceLevel::Off:
        case TraceLevel::Info:
        case TraceLevel::Verbose:
            Platform::EngineLog::Info(message);
            return;
    }
    // Reached only when a number outside the enumerators was cast to TraceLevel.
    throw Platform::ArgumentOutOfRangeError("level");
}

}  // namespace Balance
