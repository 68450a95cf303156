#pragma once

// The reward screen's texts are set once, from the present value of their localized strings:
// Once reads a live text and disposes it. AmountText is "x" and the amount in the number format
// (four digits).

#include <memory>
#include <string>

#include "BigNumbers/BigDouble.h"
#include "UI/Text/ILocale.h"

namespace UI::Screens::RewardScreen::RewardTexts {

std::string Once(const std::shared_ptr<Text::ILocale>& locale);
std::string AmountText(const Scripts::Utils::MathUtils::BigDouble& amount);

}  // namespace UI::Screens::RewardScreen::RewardTexts
