#pragma once

// EnglishPluralizer: text + "s" unless the amount is 1 (by the big number's tolerant equality).

#include "Localization/IPluralizer.h"

namespace Localization {

class EnglishPluralizer final : public IPluralizer {
public:
    std::string Pluralize(Scripts::Utils::MathUtils::BigDouble amount, std::string_view text) const override {
        std::string word(text);
        if (amount != Scripts::Utils::MathUtils::BigDouble::One) word.push_back('s');
        return word;
    }
};

}  // namespace Localization
