#pragma once

// InfoDialogParts: what the two missing-currency dialogs are built of: the panel with its title
// and close button, the sub-header line, the amount row (an icon and a number) and the action
// button (a green button with an optional icon and a label).

#include "UI/Core/AbstractDialog.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace UI::Screens::Alerts {

struct InfoDialogParts {
    Platform::Ui::RectTransform& Panel;
    Platform::Ui::Button& Close;
    Platform::Ui::Text& Subheader;
    Platform::Ui::Image& AmountIcon;
    Platform::Ui::Text& Amount;
    Platform::Ui::Button& Action;
    Platform::Ui::Image& ActionIcon;
    Platform::Ui::Text& ActionLabel;

    Core::DialogParts Dialog() const;

    // Under a dialog's root; `actionKey` is the button's fixed text, or empty for a label the
    // dialog writes (then with its icon shown).
    static InfoDialogParts Build(Platform::Ui::RectTransform& root, const char* titleKey, const char* actionKey);
};

}  // namespace UI::Screens::Alerts
