/*
 * Feeds the event tab's text and countdown from the event schedule. The constructor checks the
 * world once: the event world follows one fixed text and subscribes to nothing on the schedule,
 * while the main world sends each schedule change through Refresh, which drops the followed text
 * and picks again. Follow and StopFollowing handle the current locale and its subscription as a
 * pair.
 */
#include "UI/Models/CommonScreen/EventElementData.h"

#include "UI/Text/LocaleKeyExt.h"
#include "errors/NotNull.h"

namespace UI::Models::CommonScreen {

EventElementData::EventElementData(const GameLogic::Modules::IFeaturesModule& features,
                                   std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> eventScheduleModule,
                                   ClickAction clickAction)
    : BaseFooterElementData(BottomPanelElementType::Event, features, Features::Events, std::move(clickAction)),
      _eventScheduleModule(Platform::NotNull(std::move(eventScheduleModule), "eventScheduleModule")) {
    if (_eventScheduleModule->IsInEvent()) {
        Follow("basement.event.exit");
        return;
    }
    Refresh();
    _disposableList += _eventScheduleModule->TimeToStart().Subscribe(
        [this](const std::optional<TypedEntities::TimeStamp>& time) { _expirationTime.Set(time); });
    _disposableList += _eventScheduleModule->Event().Subscribe([this](const PlayerState::EventInfo&) { Refresh(); });
    // The subscription above copies this time into the countdown; this one picks the text again.
    _disposableList += _eventScheduleModule->TimeToStart().Subscribe([this](const auto&) { Refresh(); });
    _disposableList += _eventScheduleModule->TimeToEnd().Subscribe([this](const auto&) { Refresh(); });
    // The schedule sets whether an event is active and whether its reward waits after the times:
    // refreshing on those too keeps the text from reading the state half updated.
    _disposableList += _eventScheduleModule->HaveActiveEvent().Subscribe([this](bool) { Refresh(); });
    _disposableList += _eventScheduleModule->CanCollect().Subscribe([this](bool) { Refresh(); });
}

EventElementData::~EventElementData() { Dispose(); }

// The text subscription is replaced as the state changes, so it is kept outside _disposableList
// and has to be released here.
void EventElementData::Dispose() {
    BaseFooterElementData::Dispose();
    StopFollowing();
}

void EventElementData::Refresh() {
    StopFollowing();
    const auto& schedule = *_eventScheduleModule;
    // The order of the branches matters: a waiting reward wins even while an event is still
    // active.
    if (schedule.CanCollect().Value()) {
        Follow("basement.event.complete");
    } else if (schedule.HaveActiveEvent().Value()) {
        // If the end time empties while the event stays active, no branch calls Follow, and
        // _bottomText keeps the last string it was given.
        if (schedule.TimeToEnd().Value()) Follow("basement.event.enter");
    } else if (!schedule.TimeToStart().Value()) {
        Follow("basement.event.begin");
    }
}

// Expects nothing to be followed yet, which is why Refresh calls StopFollowing first.
void EventElementData::Follow(const char* key) {
    _mainWorldText = Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(key));
    _mainWorldSubscription = _mainWorldText->Locale().Subscribe([this](const std::string& text) { _bottomText.Set(text); });
}

void EventElementData::StopFollowing() {
    _mainWorldSubscription.Dispose();
    // The member is emptied before the locale is disposed, so a repeated call finds nothing to
    // dispose.
    if (_mainWorldText) std::exchange(_mainWorldText, nullptr)->Dispose();
}

}  // namespace UI::Models::CommonScreen
