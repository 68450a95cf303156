/*
 * Builds a sprite name from each kind of entity and resolves it through Lookup, the one place that
 * asks the injected resource manager. Inject has to run first, otherwise a lookup that reaches a
 * service throws. Most of the work is choosing the name: fixed names, id text with a prefix or
 * suffix, or enum names. The industry module is needed only to turn a researcher's industry target
 * into the item it produces.
 */
#include "Game/Assets/SpriteProvider.h"

#include <algorithm>
#include <string>
#include <utility>

#include "errors/NotNull.h"
#include "json/Codec.h"

namespace Game::Assets {

namespace {

using Balance::ResearcherModeType;

// Lowers ASCII letters only, so the result does not depend on the locale and other bytes stay as
// they are.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// Uses the name from the enum's JSON mapping. A value without one becomes its number, so an
// unmapped 42 gives "42" and the lookup still has a name to report.
template <typename E>
std::string NameOf(E value) {
    const std::string_view* name = Platform::Json::Detail::EnumToName(value);
    return name ? std::string(*name) : std::to_string(static_cast<int>(value));
}

// Spells the names out here instead of using NameOf. A value outside the listed ones falls through
// the switch and becomes its number.
std::string CaravanRewardName(Balance::AirDrop::CaravanRewardType type) {
    using T = Balance::AirDrop::CaravanRewardType;
    switch (type) {
        case T::PrimaryCurrency: return "PrimaryCurrency";
        case T::SoftCurrency: return "SoftCurrency";
        case T::HardCurrency: return "HardCurrency";
        case T::CoreResource: return "CoreResource";
    }
    return std::to_string(static_cast<int>(type));
}

// Turns use before Inject into a clear error instead of a null dereference. The reference stays
// valid while the member pointer holds the service.
template <typename T>
T& Injected(const std::shared_ptr<T>& service) {
    if (!service) throw Platform::InvalidOperationError("The sprite provider is used before Inject");
    return *service;
}

}  // namespace

void SpriteProvider::Inject(std::shared_ptr<GameLogic::Modules::Industries::IIndustryModule> industryModule,
                            std::shared_ptr<IGameResourcesManager> gameResourcesManager) {
    _industryModule = Platform::NotNull(std::move(industryModule), "industryModule");
    _gameResourcesManager = Platform::NotNull(std::move(gameResourcesManager), "gameResourcesManager");
}

// The manager decides whether the name is loaded; an unknown one is logged there and comes back as
// nothing.
ISpriteProvider::Sprite SpriteProvider::Lookup(std::string_view name) const {
    return Injected(_gameResourcesManager).GetSprite(name);
}

// The id's text is used with its case unchanged, unlike condition ids, which are lowered first.
ISpriteProvider::Sprite SpriteProvider::GetItemIcon(const TypedEntities::ItemId& id) const { return Lookup(id.ToString()); }
ISpriteProvider::Sprite SpriteProvider::GetIcon(const TypedEntities::AdPlacement&) const { return Lookup("btn_icon_video"); }
ISpriteProvider::Sprite SpriteProvider::GetIcon(const TypedEntities::StoreItemId& id) const { return Lookup(id.ToString()); }
ISpriteProvider::Sprite SpriteProvider::GetSprite(std::string_view name) const { return Lookup(name); }

// Several bonus types share the icon of the currency or card they pay out. Only the resource bonus
// looks at modItem; the default case relies on a sprite named exactly like the bonus type.
ISpriteProvider::Sprite SpriteProvider::GetModIcon(ResearcherModeType type, const TypedEntities::ItemId& modItem) const {
    switch (type) {
        case ResearcherModeType::TradePayoutMultiplier:
        case ResearcherModeType::PrimaryCurrencyOfflineBoost: return Lookup("primarycurrency");
        case ResearcherModeType::GachaCardsPayoutMultiplier: return Lookup("icon-cards");
        case ResearcherModeType::GachaSciencePayoutMultiplier: return Lookup("softcurrency");
        case ResearcherModeType::GachaResourcePayoutMultiplier: return GetItemIcon(modItem);
        default: return Lookup(NameOf(type));
    }
}

ISpriteProvider::Sprite SpriteProvider::GetCaravanRewardIcon(Balance::AirDrop::CaravanRewardType type) const {
    return Lookup(CaravanRewardName(type));
}

// Level 3 asks for "crown_3", which has to match the names a world group loads from its balance.
ISpriteProvider::Sprite SpriteProvider::GetRankIcon(TypedEntities::Level level) const {
    return Lookup("crown_" + level.ToString());
}

ISpriteProvider::Sprite SpriteProvider::GetRankAvatar(TypedEntities::Level level) const {
    return Lookup("king_" + level.ToString());
}

// Works without injected services, since it only computes a name. With the id "Farm",
// IndustryUnlocked gives "farmresource" and ResourceQuantity gives "farm". A new condition type
// shows no icon until it gets a case here.
std::optional<std::string> SpriteProvider::ConditionIconName(const Balance::ConditionData& condition) {
    using T = Balance::ConditionType;
    switch (condition.ConditionType) {
        case T::IndustryUnlocked: return Lower(condition.ConditionId) + "resource";
        case T::ResourceQuantity:
        case T::ResourcesEarnedSinceSubscription:
        case T::ResourcesSpentSinceSubscription:
        case T::TradesSinceSubscription: return Lower(condition.ConditionId);
        case T::ResearchersUpgradedSinceSubscription:
        case T::ResearcherCardsEarnedSinceSubscription:
        case T::ResearcherInCardStoreClaimedSinceSubscription: return std::string(CardsIcon);
        default: return std::nullopt;
    }
}

ISpriteProvider::Sprite SpriteProvider::GetConditionIcon(const Balance::ConditionData& condition) const {
    const auto name = ConditionIconName(condition);
    // Skipping the lookup for an empty name keeps conditions that have no icon out of the error
    // log.
    return name ? Lookup(*name) : std::nullopt;
}

ISpriteProvider::Sprite SpriteProvider::GetRarityIcon(std::optional<Balance::Rarity> rarity) const {
    return Lookup(rarity ? NameOf(*rarity) : std::string("icon-cards"));
}

ISpriteProvider::Sprite SpriteProvider::GetResearcherTargetIcon(
    const GameLogic::Modules::Researchers::IResearcher& researcher) const {
    // The number of targets decides between a specific icon and "any", so it is read before the
    // bonus type is examined.
    const auto& targets = researcher.Targets();
    switch (researcher.ModType()) {
        case ResearcherModeType::TradePayoutMultiplier:
        case ResearcherModeType::GeneratorPayoutMultiplier:
        case ResearcherModeType::GeneratorCritChance:
        case ResearcherModeType::GeneratorCostReduction:
        case ResearcherModeType::GeneratorCritPowerMult: {
            // These bonuses show a specific icon only when it is unambiguous: two targets, or
            // none, give "any". The check also guarantees that front() below has an element.
            if (targets.size() != 1) return Lookup("any");
            const auto& target = targets.front();
            // A target id may name an industry or an item. Searching the industry list first means
            // GetIndustry is called only for an id known to be there, and Injected has by then
            // checked the module that the next return uses directly.
            const auto& industries = Injected(_industryModule).Industries();
            if (std::find(industries.begin(), industries.end(), target) != industries.end())
                return GetItemIcon(_industryModule->GetIndustry(target).ProducingItem());
            return GetItemIcon(target);
        }
        // Unlike the group above, several targets are allowed here and the first one wins. An
        // industry target is not replaced by its product.
        case ResearcherModeType::GenManagerAndSpeedMult:
            return targets.empty() ? Lookup("any") : GetItemIcon(targets.front());
        case ResearcherModeType::GachaCardsPayoutMultiplier:
        case ResearcherModeType::GachaSciencePayoutMultiplier:
        case ResearcherModeType::GachaResourcePayoutMultiplier: return Lookup("chest-common");
        default: return Lookup("any");
    }
}

// The three chest lookups differ only in their suffix, which has to stay equal to the names the
// resource group loads for each gacha chest.
ISpriteProvider::Sprite SpriteProvider::GetChestIcon(const TypedEntities::ItemId& chestId) const {
    return Lookup(chestId.ToString() + "_closed");
}
ISpriteProvider::Sprite SpriteProvider::GetChestUp(const TypedEntities::ItemId& chestId) const {
    return Lookup(chestId.ToString() + "_top");
}
ISpriteProvider::Sprite SpriteProvider::GetChestDown(const TypedEntities::ItemId& chestId) const {
    return Lookup(chestId.ToString() + "_bottom");
}
// The world id "main" gives "banner_main", one of the banners the "common" group lists.
ISpriteProvider::Sprite SpriteProvider::GetWorldBanner(const TypedEntities::WorldId& worldId) const {
    return Lookup("banner_" + worldId.ToString());
}

}  // namespace Game::Assets
