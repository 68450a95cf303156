#pragma once

// EventTemplates: the event screens' templates: "EventScreen", "EventInfoScreen" and
// "EventExitScreen" in the "Screens" set, and the tables' row "EventListItem" in the set of its
// own, PartSet ("Events"), so that the screen manager does not take it for a screen.

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::Events {

class EventTemplates final {
public:
    static constexpr const char* PartSet = "Events";
    static constexpr const char* RowTemplate = "EventListItem";

    static void Register(Platform::Ui::TemplateRegistry& registry);
};

}  // namespace UI::Screens::Events
