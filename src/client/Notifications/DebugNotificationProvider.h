#pragma once

// DebugNotificationProvider: a provider that only logs what it would schedule, as
// "[NOTIFICATION] at {when}: {header}  {message} {payload}". Nothing in the game makes one; it
// serves a build without a notification service.

#include "Notifications/INotificationProvider.h"

namespace Notifications {

class DebugNotificationProvider final : public INotificationProvider {
public:
    void Init() override {}
    void Clear() override {}
    std::string GetPayload() override { return ""; }
    void Schedule(Platform::DateTime when, const std::string& header, const std::string& message,
                  const std::string& payload) override;
};

}  // namespace Notifications
