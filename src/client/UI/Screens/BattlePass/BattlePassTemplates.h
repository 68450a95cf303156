#pragma once

// BattlePassTemplates: the battle-pass screen and dialogs' templates in the "Screens" set, and the
// pieces of the battle-pass screen (the daily gifts block and its slot, a level row, a quest slot)
// in the "BattlePass" set.

#include "ui/TemplateRegistry.h"

namespace UI::Screens::BattlePass {

class BattlePassTemplates final {
public:
    static constexpr const char* PartSet = "BattlePass";

    static void Register(Platform::Ui::TemplateRegistry& registry);
};

}  // namespace UI::Screens::BattlePass
