#pragma once

// OfferResourcesIcons: the two sprites the shop's resource offers show for a reward item, read
// from "UI/OfferResourcesIcons":
//
//     { "Icons": [{ "ItemId": "scrolls", "BackgroundIcon": "offer_back_blue", "ItemIcon": "offer_scrolls" }] }
//
// A missing or unreadable file leaves the table empty with an engine-log error.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "resources/IResourceFolder.h"

namespace UI::Icons {

struct OfferResourcesIcon {
    std::string ItemId;
    std::string BackgroundIcon;
    std::string ItemIcon;
};

class OfferResourcesIcons final {
public:
    static constexpr const char* ResourcePath = "UI/OfferResourcesIcons";

    explicit OfferResourcesIcons(std::vector<OfferResourcesIcon> icons = {}) : Icons(std::move(icons)) {}

    static std::shared_ptr<OfferResourcesIcons> Load(const Platform::IResourceFolder& resources);

    // The first entry for the item (ordinal), or empty.
    const OfferResourcesIcon* Find(std::string_view itemId) const;

    std::vector<OfferResourcesIcon> Icons;
};

}  // namespace UI::Icons
