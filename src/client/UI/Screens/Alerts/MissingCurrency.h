#pragma once

// MissingCurrency: what the missing-currency dialogs share: the amount still missing of a price
// (never below 0), and their sub-header "nomana.subheader" with "color" (six hexadecimal digits of
// the colour) and "name" (following the resource's name).

#include <memory>

#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "TypedEntities/ItemQuantity.h"
#include "UI/Text/ILocale.h"
#include "Utils/Color.h"

namespace UI::Screens::Alerts {

struct MissingCurrency final {
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    static constexpr const char* SubheaderKey = "nomana.subheader";

    // max(0, required - held); a NaN result is 0.
    static BigDouble Missing(const Balance::ItemQuantity& required, const GameLogic::Modules::Resource::IResourceModule& resources);
    static bool IsFinite(const BigDouble& value) { return !BigDouble::IsNaN(value) && !BigDouble::IsInfinity(value); }
    // The caller owns the text; `name` must outlive it.
    static std::shared_ptr<Text::ILocale> Subheader(const Util::Color& color, const Text::ILocale& name);
};

}  // namespace UI::Screens::Alerts
