#pragma once

// IRankLocalization: rank names, "rank.{0}.name" with the rank number. A world other than the main
// one may name its own ranks, "rank.<world>.{0}.name"; where its table has no such row, the main
// world's name is used. Each builder makes the key and returns a new live text of it.

#include <memory>
#include <string>

#include "TypedEntities/Level.h"
#include "TypedEntities/WorldId.h"

namespace UI::Text {
class ILocale;
}

namespace Localization {

class IRankLocalization {
public:
    virtual ~IRankLocalization() = default;

    virtual std::shared_ptr<UI::Text::ILocale> GetRankName(TypedEntities::Level rank, const TypedEntities::WorldId& world) = 0;
    // The main world's key's current text.
    virtual std::string GetRankNameRaw(TypedEntities::Level rank) const = 0;
};

}  // namespace Localization
