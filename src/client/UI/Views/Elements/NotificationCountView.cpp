/*
 * Writes the count before setting visibility, so 0 or a negative amount still reaches the label,
 * but hidden.
 */
#include "UI/Views/Elements/NotificationCountView.h"

#include <string>

#include "engine/GameObject.h"

namespace UI::Views::Elements {

void NotificationCountView::SetNotification(int amount) {
    if (auto* label = _lblCount.Get()) label->SetString(std::to_string(amount));
    Owner().SetActive(amount > 0);
}

}  // namespace UI::Views::Elements
