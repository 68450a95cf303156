#pragma once

// CommonAds::AdPlacementId: a typed ad placement id of the older ads layer, kept for the values it
// names; the game itself uses TypedEntities::AdPlacement. Equality is ordinal, the hash the text's.

#include <functional>
#include <string_view>

#include "TypedEntities/StringId.h"

namespace CommonAds {

class AdPlacementId final : public ::TypedEntities::StringId<AdPlacementId> {
public:
    static constexpr std::string_view TypeName = "AdPlacementId";
    using StringId::StringId;

    // The id is null or empty.
    bool IsEmpty() const { return !Value().has_value() || Value()->empty(); }

    static AdPlacementId Empty() { return AdPlacementId(""); }
    static AdPlacementId x2Boost() { return AdPlacementId("x2Boost"); }
    // "Karavan" is the placement id the ads network and analytics know.
    static AdPlacementId Caravan() { return AdPlacementId("Karavan"); }
    static AdPlacementId AdResearcher() { return AdPlacementId("AdResearcher"); }
    static AdPlacementId AdChest() { return AdPlacementId("AdChest"); }
};

}  // namespace CommonAds

template <>
struct std::hash<CommonAds::AdPlacementId> : ::TypedEntities::StringIdHash<CommonAds::AdPlacementId> {};
