#pragma once

// BattlePassTemplates: the battle-pass dialogs' templates in the "Screens" set.

#include "ui/TemplateRegistry.h"

namespace UI::Screens::BattlePass {

class BattlePassTemplates final {
public:
    static void Register(Platform::Ui::TemplateRegistry& registry);
};

}  // namespace UI::Screens::BattlePass
