#pragma once

namespace UI::Effects {

// The kind of particle burst behind a generator's controls.
enum class ShieldEffectType : int { Add = 0, Remove = 1, Crit = 2, Science = 3 };

}  // namespace UI::Effects
