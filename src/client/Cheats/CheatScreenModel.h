#pragma once

// CheatScreenModel: the model of the developer's cheat screen, which the settings dialog asks the
// screen manager to show. It has no commands yet.

#include "UI/Core/AbstractScreenModel.h"

namespace Cheats {

class CheatScreenModel final : public UI::Core::AbstractScreenModel {};

}  // namespace Cheats
