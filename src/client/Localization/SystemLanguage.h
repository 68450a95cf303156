#pragma once

// The languages the tables can be asked for. The game ships English and always loads it.

#include <string_view>

namespace Localization {

enum class SystemLanguage { English };

// The language's folder name under "Localization/".
constexpr std::string_view LanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English:
            break;
    }
    return "English";
}

}  // namespace Localization
