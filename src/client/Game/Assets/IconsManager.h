#pragma once

// IconsManager: the icons of game entities from anywhere in the UI, through the world's sprite
// provider. InitWithProvider installs the provider of the world being started and raises Init,
// so views made before it can fetch their icons again; Clear drops it when the world is left.
// Without a provider every lookup is nothing.
//
//     image.SetSprite(IconsManager::GetIcon(itemId).value_or(""));

#include <memory>
#include <optional>
#include <type_traits>

#include "Game/Assets/ISpriteProvider.h"
#include "rx/Event.h"

namespace Game::Assets {

class IconsManager final {
public:
    using Sprite = ISpriteProvider::Sprite;
    IconsManager() = delete;

    static void InitWithProvider(std::shared_ptr<ISpriteProvider> provider);
    static void Clear();
    static const std::shared_ptr<ISpriteProvider>& Provider() { return _provider; }
    static Platform::Rx::Event<>& Init() { return _init; }

    static Sprite GetIcon(const TypedEntities::ItemId& id) { return Call(&ISpriteProvider::GetItemIcon, id); }
    static Sprite GetItemIcon(const TypedEntities::ItemId& id) { return Call(&ISpriteProvider::GetItemIcon, id); }
    static Sprite GetIcon(const TypedEntities::StoreItemId& id) {
        return Call<const TypedEntities::StoreItemId&>(&ISpriteProvider::GetIcon, id);
    }
    static Sprite GetIcon(const TypedEntities::AdPlacement& placement) {
        return Call<const TypedEntities::AdPlacement&>(&ISpriteProvider::GetIcon, placement);
    }
    static Sprite GetIcon(Balance::AirDrop::CaravanRewardType type) { return Call(&ISpriteProvider::GetCaravanRewardIcon, type); }
    static Sprite GetModIcon(Balance::ResearcherModeType type, const TypedEntities::ItemId& modItem) {
        return _provider ? _provider->GetModIcon(type, modItem) : std::nullopt;
    }
    static Sprite GetConditionIcon(const Balance::ConditionData& condition) {
        return Call(&ISpriteProvider::GetConditionIcon, condition);
    }
    static Sprite GetRankIcon(TypedEntities::Level level) { return Call(&ISpriteProvider::GetRankIcon, level); }
    static Sprite GetRankAvatar(TypedEntities::Level level) { return Call(&ISpriteProvider::GetRankAvatar, level); }
    static Sprite GetRarityIcon(std::optional<Balance::Rarity> rarity) { return Call(&ISpriteProvider::GetRarityIcon, rarity); }
    static Sprite GetResearcherTargetIcon(const GameLogic::Modules::Researchers::IResearcher& researcher) {
        return Call(&ISpriteProvider::GetResearcherTargetIcon, researcher);
    }
    // The target's item icon; without a target the icon of "any".
    static Sprite GetResearcherTargetIcon(const std::optional<TypedEntities::ItemId>& targetId) {
        return GetItemIcon(targetId.value_or(TypedEntities::ItemId::Any()));
    }
    static Sprite GetChestIcon(const TypedEntities::ItemId& chestId) { return Call(&ISpriteProvider::GetChestIcon, chestId); }
    static Sprite GetChestUp(const TypedEntities::ItemId& chestId) { return Call(&ISpriteProvider::GetChestUp, chestId); }
    static Sprite GetChestDown(const TypedEntities::ItemId& chestId) { return Call(&ISpriteProvider::GetChestDown, chestId); }
    static Sprite GetWorldBanner(const TypedEntities::WorldId& worldId) { return Call(&ISpriteProvider::GetWorldBanner, worldId); }
    static Sprite GetSprite(std::string_view name) { return Call(&ISpriteProvider::GetSprite, name); }

private:
    template <typename A>
    static Sprite Call(Sprite (ISpriteProvider::*lookup)(A) const, std::type_identity_t<A> argument) {
        return _provider ? ((*_provider).*lookup)(argument) : std::nullopt;
    }

    inline static std::shared_ptr<ISpriteProvider> _provider;
    inline static Platform::Rx::Event<> _init{"IconsManager.Init"};
};

}  // namespace Game::Assets
