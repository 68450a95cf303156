#pragma once

// NamedIcons: a sprite provider whose icons name what they show: "item:<id>", "ad:<placement>",
// "mod:<type number>:<item>" and "target:<researcher id>"; nothing else has one. ScopedNamedIcons
// installs it in IconsManager while alive.

#include <memory>
#include <string>

#include "Game/Assets/IconsManager.h"
#include "Game/Assets/ISpriteProvider.h"

namespace Support {

class NamedIcons final : public Game::Assets::ISpriteProvider {
public:
    using ItemId = TypedEntities::ItemId;

    Sprite GetItemIcon(const ItemId& id) const override { return "item:" + id.Value().value_or(""); }
    Sprite GetIcon(const TypedEntities::AdPlacement& placement) const override {
        return "ad:" + placement.Value().value_or("");
    }
    Sprite GetIcon(const TypedEntities::StoreItemId&) const override { return {}; }
    Sprite GetModIcon(Balance::ResearcherModeType type, const ItemId& modItem) const override {
        return "mod:" + std::to_string(static_cast<int>(type)) + ":" + modItem.Value().value_or("");
    }
    Sprite GetCaravanRewardIcon(Balance::AirDrop::CaravanRewardType) const override { return {}; }
    Sprite GetRankIcon(TypedEntities::Level) const override { return {}; }
    Sprite GetRankAvatar(TypedEntities::Level) const override { return {}; }
    Sprite GetConditionIcon(const Balance::ConditionData&) const override { return {}; }
    Sprite GetRarityIcon(std::optional<Balance::Rarity>) const override { return {}; }
    Sprite GetResearcherTargetIcon(const GameLogic::Modules::Researchers::IResearcher& researcher) const override {
        return "target:" + researcher.Id().Value().value_or("");
    }
    Sprite GetChestIcon(const ItemId&) const override { return {}; }
    Sprite GetChestUp(const ItemId&) const override { return {}; }
    Sprite GetChestDown(const ItemId&) const override { return {}; }
    Sprite GetWorldBanner(const TypedEntities::WorldId&) const override { return {}; }
    Sprite GetSprite(std::string_view) const override { return {}; }
};

class ScopedNamedIcons final {
public:
    ScopedNamedIcons() { Game::Assets::IconsManager::InitWithProvider(std::make_shared<NamedIcons>()); }
    ~ScopedNamedIcons() { Game::Assets::IconsManager::Clear(); }
    ScopedNamedIcons(const ScopedNamedIcons&) = delete;
    ScopedNamedIcons& operator=(const ScopedNamedIcons&) = delete;
};

}  // namespace Support
