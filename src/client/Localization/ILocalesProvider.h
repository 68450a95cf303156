#pragma once

// ILocalesProvider: reads the localization tables of a language into one table of (key, text)
// pairs, each key once, in the order the rows were read.

#include <string>
#include <utility>
#include <vector>

#include "Localization/SystemLanguage.h"
#include "TypedEntities/LocaleKey.h"

namespace Localization {

using LocaleTable = std::vector<std::pair<TypedEntities::LocaleKey, std::string>>;

class ILocalesProvider {
public:
    virtual ~ILocalesProvider() = default;
    virtual LocaleTable GetLocalization(SystemLanguage language) = 0;
};

}  // namespace Localization
