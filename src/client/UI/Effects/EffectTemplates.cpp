/*
 * Builds the node trees behind the pool's effects. Default hands out two factories; each creates a
 * root under the given node, adds the parts, then the effect that drives them, and leaves the root
 * inactive until Play shows it. The parts come first because the effect's constructor takes
 * references to them.
 */
#include "UI/Effects/EffectTemplates.h"

#include "engine/GameObject.h"
#include "ui/CanvasGroup.h"
#include "ui/ParticleEmitter.h"
#include "ui/Text.h"

namespace UI::Effects {

using Platform::Ui::RectTransform;
using Style = EffectStyle;

EffectPool::Templates EffectTemplates::Default() { return {&FloatingNumber, &Shield}; }

NumbersEffect& EffectTemplates::FloatingNumber(RectTransform& under) {
    auto& root = RectTransform::Create("Number", &under).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::NumberSize);
    auto& group = root.Add<Platform::Ui::CanvasGroup>();
    auto& text = RectTransform::Create("Text", &root)
                     .Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::NumberSize)
                     .Add<Platform::Ui::Text>()
                     .SetFontSize(Style::NumberFontSize)
                     .SetAlignment(Platform::Ui::Alignment::MiddleCenter);
    NumbersSettings settings;
    settings.AddColor = Style::AddColor;
    settings.RemoveColor = Style::RemoveColor;
    settings.CritColor = Style::CritColor;
    // The keys keep alpha at 1 up to u = 0.6 and bring it to 0 at the end; with the default
    // duration of 0.8 the fade starts at 0.48 seconds.
    settings.Transparency = Platform::Ui::Curve({{0.0f, 1.0f}, {0.6f, 1.0f}, {1.0f, 0.0f}});
    auto& effect = root.Add<NumbersEffect>(text, group, settings);
    root.Owner().SetActive(false);
    return effect;
}

ShieldEffect& EffectTemplates::Shield(RectTransform& under) {
    auto& root = RectTransform::Create("Shield", &under).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    Platform::Ui::ParticleSettings particles;
    particles.StartColor = Style::ScienceColor;
    particles.EndColor = Style::ScienceColor.WithAlpha(0.0f);
    particles.MinLifetime = 0.3f;
    particles.MaxLifetime = Style::ShieldDuration;
    auto& emitter = root.Add<Platform::Ui::ParticleEmitter>(particles);
    // The settings are filled by position, so the order must match the fields of ShieldSettings;
    // Burst keeps its default of 24.
    auto& effect = root.Add<ShieldEffect>(emitter, ShieldSettings{Style::ShieldDuration, Style::AddColor,
                                                                   Style::RemoveColor, Style::CritColor});
    root.Owner().SetActive(false);
    return effect;
}

}  // namespace UI::Effects
