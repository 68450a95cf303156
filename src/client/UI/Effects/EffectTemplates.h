/*
 * Holds the look of the effects and the factories that build them. The result of Default is meant
 * for the EffectPool constructor, whose pools call a factory for each new effect.
 */
#pragma once

// EffectTemplates: the game's floating number and particle burst, for EffectPool.

#include "UI/Effects/EffectPool.h"
#include "ui/Color.h"

namespace UI::Effects {

struct EffectStyle {
    static constexpr float NumberFontSize = 56.0f;
    static constexpr Platform::Ui::Vector2 NumberSize{400.0f, 80.0f};
    static constexpr Platform::Ui::Color AddColor = Platform::Ui::Color::Rgba(0x7CE05AFF);
    static constexpr Platform::Ui::Color RemoveColor = Platform::Ui::Color::Rgba(0xF0604AFF);
    static constexpr Platform::Ui::Color CritColor = Platform::Ui::Color::Rgba(0xFFC83CFF);
    static constexpr Platform::Ui::Color ScienceColor = Platform::Ui::Color::Rgba(0x6AB8FFFF);
    // In seconds; serves as both the burst's play time and its longest particle lifetime, so
    // changing it moves the two together.
    static constexpr float ShieldDuration = 0.6f;
};

class EffectTemplates final {
public:
    static EffectPool::Templates Default();
    static NumbersEffect& FloatingNumber(Platform::Ui::RectTransform& under);
    static ShieldEffect& Shield(Platform::Ui::RectTransform& under);
};

}  // namespace UI::Effects
