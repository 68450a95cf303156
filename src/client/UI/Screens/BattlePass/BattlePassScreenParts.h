#pragma once

// BattlePassScreenParts: the small parts the battle-pass screen, its level rows and quest slots
// share: texts of a key, buttons with a key's text, and the pressed look with its click sound.

#include "Sound/SfxId.h"
#include "ui/Builders.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace UI::Screens::BattlePass {

class BattlePassScreenParts final {
public:
    // The pressed look and the click sound of a control (ClickAnimation).
    static void Clicky(Platform::Ui::RectTransform& node, Sound::SfxId sfx = Sound::SfxId::ButtonDefault);
    // A label showing the key's text.
    static Platform::Ui::Text& KeyLabel(const char* name, Platform::Ui::RectTransform& parent, const Platform::Ui::LabelStyle& style,
                                        const char* key);
    // A button of the colour showing the key's text (dark on gold, else white), with Clicky.
    static Platform::Ui::Button& KeyButton(const char* name, Platform::Ui::RectTransform& parent, Platform::Ui::Color color,
                                           const char* key, Sound::SfxId sfx = Sound::SfxId::ButtonDefault);
};

}  // namespace UI::Screens::BattlePass
