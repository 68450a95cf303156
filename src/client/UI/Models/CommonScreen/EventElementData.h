#pragma once

// EventElementData: the event tab. In the event world its text is "basement.event.exit" for good.
// In the main world ExpirationTime follows the time to the next start, and the text is refreshed
// at each change of the event, of the times to start and to end, of whether an event is active and
// of whether its reward can be collected (the schedule sets those last):
//   - the reward can be collected: "basement.event.complete";
//   - an event is active: "basement.event.enter" while its end is known, else the text stays;
//   - no event: "basement.event.begin" while no start is known, else the text stays (empty at
//     first, so the tab shows the countdown to the start).
// A text that stays no longer follows a language change.

#include <memory>

#include "GameLogic/Modules/Events/IEventScheduleModule.h"
#include "UI/Models/CommonScreen/BaseFooterElementData.h"
#include "UI/Text/ILocale.h"

namespace UI::Models::CommonScreen {

class EventElementData final : public BaseFooterElementData {
public:
    EventElementData(const GameLogic::Modules::IFeaturesModule& features,
                     std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> eventScheduleModule,
                     ClickAction clickAction);
    ~EventElementData() override;

    void Dispose() override;

private:
    void Refresh();
    void Follow(const char* key);
    void StopFollowing();

    std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> _eventScheduleModule;
    std::shared_ptr<Text::ILocale> _mainWorldText;
    Platform::Rx::Subscription _mainWorldSubscription;
};

}  // namespace UI::Models::CommonScreen
