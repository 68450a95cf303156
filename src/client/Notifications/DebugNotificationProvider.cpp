/*
 * Writes each requested notification to the engine log as one info line.
 */
#include "Notifications/DebugNotificationProvider.h"

#include "log/EngineLog.h"
#include "text/Format.h"

namespace Notifications {

void DebugNotificationProvider::Schedule(Platform::DateTime when, const std::string& header, const std::string& message,
                                         const std::string& payload) {
    // ReadingText drops the zone without converting, so the line shows the clock reading of `when`
    // as given.
    Platform::EngineLog::Info(
        Platform::Text::Format("[NOTIFICATION] at {0}: {1}  {2} {3}", ReadingText(when), header, message, payload));
}

}  // namespace Notifications
