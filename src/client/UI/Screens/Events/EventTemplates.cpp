/*
 * Fills the registry with the event templates: the three screens register their own builders,
 * while the table row gets its builder here, as a lambda under its own set.
 */
#include "UI/Screens/Events/EventTemplates.h"

#include "UI/Screens/Events/EventExitScreen.h"
#include "UI/Screens/Events/EventInfoScreen.h"
#include "UI/Screens/Events/EventScreen.h"
#include "UI/Views/EventListItem.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::Events {

void EventTemplates::Register(Platform::Ui::TemplateRegistry& registry) {
    EventScreen::Register(registry);
    EventInfoScreen::Register(registry);
    EventExitScreen::Register(registry);
    registry.Register(PartSet, RowTemplate, [](Platform::Ui::RectTransform& root) { Views::EventListItem::Build(root); });
}

}  // namespace UI::Screens::Events
