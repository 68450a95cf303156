/*
 * Turns a JSON asset into a lookup table: Load reads it through the key names listed in the Fields
 * specialisations and copies the entries into a shared object, which Find then scans from the
 * front.
 */
#include "VisualHelper/OfferResourcesIcons.h"

#include <tuple>

#include "VisualHelper/AssetFile.h"
#include "json/Json.h"

namespace UI::Icons::Detail {
// Mirrors the JSON root, an object holding the array under "Icons".
struct IconsRecord {
    std::vector<OfferResourcesIcon> Icons;
};
}  // namespace UI::Icons::Detail

template <>
struct Platform::Json::Fields<UI::Icons::OfferResourcesIcon> {
    static constexpr auto List = std::make_tuple(Field("ItemId", &UI::Icons::OfferResourcesIcon::ItemId),
                                                 Field("BackgroundIcon", &UI::Icons::OfferResourcesIcon::BackgroundIcon),
                                                 Field("ItemIcon", &UI::Icons::OfferResourcesIcon::ItemIcon));
};
template <>
struct Platform::Json::Fields<UI::Icons::Detail::IconsRecord> {
    static constexpr auto List = std::make_tuple(Field("Icons", &UI::Icons::Detail::IconsRecord::Icons));
};

namespace UI::Icons {

std::shared_ptr<OfferResourcesIcons> OfferResourcesIcons::Load(const Platform::IResourceFolder& resources) {
    auto loaded = VisualHelper::Detail::LoadAsset<Detail::IconsRecord>(resources, ResourcePath, [](const Detail::IconsRecord& record) {
        return std::make_shared<OfferResourcesIcons>(record.Icons);
    });
    // An empty load result becomes an empty table, so the caller gets a non-null pointer either
    // way.
    return loaded ? *loaded : std::make_shared<OfferResourcesIcons>();
}

// The pointer leads into Icons, so it is valid only while this object lives and that vector is
// unchanged.
const OfferResourcesIcon* OfferResourcesIcons::Find(std::string_view itemId) const {
    for (const auto& icon : Icons)
        if (icon.ItemId == itemId) return &icon;
    return nullptr;
}

}  // namespace UI::Icons
