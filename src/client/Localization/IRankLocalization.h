#pragma once

// IRankLocalization: rank names, "rank.{0}.name" with the rank number. Each builder makes the key
// and returns a new live text of it.

#include <memory>
#include <string>

#include "TypedEntities/Level.h"

namespace UI::Text {
class ILocale;
}

namespace Localization {

class IRankLocalization {
public:
    virtual ~IRankLocalization() = default;

    virtual std::shared_ptr<UI::Text::ILocale> GetRankName(TypedEntities::Level rank) = 0;
    // The same key's current text.
    virtual std::string GetRankNameRaw(TypedEntities::Level rank) const = 0;
};

}  // namespace Localization
