/*
 * Builds each sprite as text from the arguments of the lookup, with a prefix for the kind of
 * lookup, so that a test can compare icons as strings. The prefix keeps lookups apart when they
 * share an argument: level 3 is "rank:3" as a rank icon and "avatar:3" as an avatar. No lookup
 * fails; an absent value becomes an empty tail or a fixed word. The scoped helper puts such a
 * provider into the static IconsManager for the length of a test.
 */
#pragma once

// NamedIcons: a sprite provider whose every icon names its lookup ("item:gold", "rarity:RareCard",
// "avatar:3", "sprite:king", "condition:ResourceQuantity", "mod:<type number>:<item>",
// "target:<researcher id>"), so a model test can tell which icon a
// model chose. ScopedNamedIcons installs it in IconsManager while alive.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Game/Assets/IconsManager.h"
#include "Game/Assets/ISpriteProvider.h"
#include "GameLogic/EnumText.h"

namespace Support {

class NamedIcons final : public Game::Assets::ISpriteProvider {
public:
    Sprite GetItemIcon(const TypedEntities::ItemId& id) const override { return "item:" + id.ToString(); }
    Sprite GetIcon(const TypedEntities::AdPlacement& placement) const override {
        // A placement without a value gives just "ad:".
        return "ad:" + placement.Value().value_or("");
    }
    Sprite GetIcon(const TypedEntities::StoreItemId& id) const override { return "store:" + id.ToString(); }
    Sprite GetModIcon(Balance::ResearcherModeType type, const TypedEntities::ItemId& modItem) const override {
        // The mode type appears as its underlying number: type 2 with item "orchard" gives
        // "mod:2:orchard", and without an item "mod:2:". Reordering the enum therefore changes the
        // expected texts.
        return "mod:" + std::to_string(static_cast<int>(type)) + ":" + modItem.Value().value_or("");
    }
    // The type is ignored, so a test cannot tell caravan rewards apart by icon.
    Sprite GetCaravanRewardIcon(Balance::AirDrop::CaravanRewardType) const override { return "caravan"; }
    Sprite GetRankIcon(TypedEntities::Level level) const override { return "rank:" + level.ToString(); }
    Sprite GetRankAvatar(TypedEntities::Level level) const override { return "avatar:" + level.ToString(); }
    Sprite GetConditionIcon(const Balance::ConditionData& condition) const override {
        return "condition:" + GameLogic::EnumText(condition.ConditionType);
    }
    Sprite GetRarityIcon(std::optional<Balance::Rarity> rarity) const override {
        // No rarity gives "rarity:any", distinct from an empty name.
        return "rarity:" + (rarity ? GameLogic::EnumText(*rarity) : std::string("any"));
    }
    Sprite GetResearcherTargetIcon(const GameLogic::Modules::Researchers::IResearcher& researcher) const override {
        return "target:" + researcher.Id().Value().value_or("");
    }
    Sprite GetChestIcon(const TypedEntities::ItemId& id) const override { return "chest:" + id.ToString(); }
    Sprite GetChestUp(const TypedEntities::ItemId& id) const override { return "chest-up:" + id.ToString(); }
    Sprite GetChestDown(const TypedEntities::ItemId& id) const override { return "chest-down:" + id.ToString(); }
    Sprite GetWorldBanner(const TypedEntities::WorldId& id) const override { return "banner:" + id.ToString(); }
    Sprite GetSprite(std::string_view name) const override { return "sprite:" + std::string(name); }
};

// The destructor clears the manager rather than putting an earlier provider back, so two of these
// should not overlap: the end of the inner one would also end the outer one's icons.
struct ScopedNamedIcons final {
    ScopedNamedIcons() { Game::Assets::IconsManager::InitWithProvider(std::make_shared<NamedIcons>()); }
    ~ScopedNamedIcons() { Game::Assets::IconsManager::Clear(); }
    // A copy would clear the manager when it died, while the original was still in use.
    ScopedNamedIcons(const ScopedNamedIcons&) = delete;
    ScopedNamedIcons& operator=(const ScopedNamedIcons&) = delete;
};

}  // namespace Support
