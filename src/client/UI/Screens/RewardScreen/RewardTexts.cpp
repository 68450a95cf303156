#include "UI/Screens/RewardScreen/RewardTexts.h"

#include "UI/Text/Formatter.h"

namespace UI::Screens::RewardScreen::RewardTexts {

std::string Once(const std::shared_ptr<Text::ILocale>& locale) {
    if (!locale) return {};
    std::string text = locale->Locale().Value();
    locale->Dispose();
    return text;
}

std::string AmountText(const Scripts::Utils::MathUtils::BigDouble& amount) {
    return "x" + Text::Formatter::Format(amount, 4);
}

}  // namespace UI::Screens::RewardScreen::RewardTexts
