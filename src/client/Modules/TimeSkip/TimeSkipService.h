#pragma once

// TimeSkipService: turns every TimeSkipMessage of the world's bus into the time-skip reward
// dialog: the screen manager's twirl, then, when it ends, the simple reward dialog (the primary
// resource produced, the skipped span and the skip's id) shown as "TimeWrapReward". Subscribed
// from construction until Dispose (the screen container disposes it with the world); a twirl that
// ends after the disposal shows nothing.

#include <memory>

#include "Balance/MiscData.h"
#include "UI/Core/IUIManager.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"

namespace Modules::TimeSkip {

class TimeSkipService final : public Platform::Rx::IDisposable {
public:
    static constexpr const char* ScreenName = "TimeWrapReward";

    // Every argument is required (ArgumentNullError).
    TimeSkipService(std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus, std::shared_ptr<UI::Core::IUIManager> uiManager,
                    std::shared_ptr<const Balance::MiscData> miscData);
    ~TimeSkipService() override;

    void Dispose() override;

private:
    std::shared_ptr<UI::Core::IUIManager> _uiManager;
    std::shared_ptr<const Balance::MiscData> _miscData;
    Platform::Rx::Subscription _subscription;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Modules::TimeSkip
