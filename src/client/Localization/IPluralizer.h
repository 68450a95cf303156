#pragma once

// IPluralizer: the word for an amount of something.

#include <string>
#include <string_view>

#include "BigNumbers/BigDouble.h"

namespace Localization {

class IPluralizer {
public:
    virtual ~IPluralizer() = default;
    virtual std::string Pluralize(Scripts::Utils::MathUtils::BigDouble amount, std::string_view text) const = 0;
};

}  // namespace Localization
