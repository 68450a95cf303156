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
    // Appended, not "x" + text: GCC 12's -Wrestrict misreads that insert at -O3.
    std::string text = "x";
    text += Text::Formatter::Format(amount, 4);
    return text;
}

}  // namespace UI::Screens::RewardScreen::RewardTexts
