#pragma once

// EnglishPluralizer: text + "s" unless the amount is 1 (by the big number's tolerant equality).

#include "QOXLocalization/IPluralizer.h"

namespace QOXLocalization {

class EnglishPluralizer final : public IPluralizer {
public:
    std::string Pluralize(Scritps::Utils::MathUtils::BigDouble amount, std::string_view text) const override {
        std::string word(text);
        if (amount != Scritps::Utils::MathUtils::BigDouble::One) word.push_back('s');
        return word;
    }
};

}  // namespace QOXLocalization
