/*
 * Holds researcher card data as plain config records with thin accessors. A CardItem points at the
 * RarityConfig it belongs to, and that config carries the list of UpgradeCost entries for its
 * rarity. The raw pointers are borrowed, so these objects do not free what they point to. The enum
 * is also the key of the shop's per-rarity maps, and the table at the end gives its text form.
 */
#pragma once

// Researcher cards, the four card rarities and the per-level upgrade costs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Logic/Game/BigNumber.h"
#include "Logic/Models/Base/Model.h"
#include "Logic/Models/Game/IntColor.h"
#include "Logic/Models/Game/Items/Item.h"
#include "json/Fields.h"

namespace Logic::Models::Game::Science {

// The explicit numbers set the order of the shop's std::map keys, so iteration runs from Common to
// Supreme. They also appear in error texts: Epic is printed as 2.
enum class CardRarity : std::int32_t { Common = 0, Rare = 1, Epic = 2, Supreme = 3 };

class UpgradeCost final : public Protobuf::ProtoObject {
public:
    // Leaves both amounts null until they are filled in, whereas the two-int constructor allocates
    // both.
    UpgradeCost() = default;
    UpgradeCost(int cardAmount, int scienceAmount)
        : CardAmount(std::make_shared<Logic::Game::BigNumber>(cardAmount)), ScienceAmount(std::make_shared<Logic::Game::BigNumber>(scienceAmount)) {}

    Logic::Game::BigNumberPtr CardAmount;
    Logic::Game::BigNumberPtr ScienceAmount;
};

class RarityConfig final : public Base::Model {
public:
    // The colour is stored as a raw integer and wrapped anew on each call, so a change to the
    // field shows at once.
    IntColor FrameColor() const { return IntColor(_frameColor); }
    IntColor Color() const { return IntColor(_color); }
    const std::optional<std::vector<std::shared_ptr<UpgradeCost>>>& UpgradeCosts() const { return _upgradeCosts; }
    std::string ToString() const { return "Rarity:" + Name.value_or(""); }

    Base::Ref::SpriteRef Icon;
    Base::Ref::TextId TitleId;
    Base::Ref::SpriteRef OuterFrame;
    Base::Ref::SpriteRef TopFrame;
    std::int32_t _frameColor = 0;
    std::int32_t _color = 0;
    std::int32_t Index = 0;
    // An absent list and an empty one are different states; test the optional before reading the
    // vector.
    std::optional<std::vector<std::shared_ptr<UpgradeCost>>> _upgradeCosts;
};

class CardItem final : public Items::Item, public IUnlockRequire {
public:
    std::string_view TypeName() const override { return "CardItem"; }
    const Logic::Game::ItemAmountList& UnlockRequirements() const override { return _unlockRequirements; }

    const RarityConfig* Rarity = nullptr;
    const Items::Item* Booster = nullptr;
    const Items::Item* BoostItem = nullptr;  // none: every industry
    Logic::Game::ItemAmountList _unlockRequirements;
    Base::Ref::TextId QuoteId;
    std::int32_t Index = 0;
    Logic::Game::BigNumberPtr Base;
    Logic::Game::BigNumberPtr Modifier;
    Logic::Game::BigNumberPtr Power;
    // Stored separately from the Rarity pointer: setting one does not change the other, and a card
    // that sets neither reads as Common with a null Rarity.
    CardRarity RarityEnum = CardRarity::Common;
};

}  // namespace Logic::Models::Game::Science

// The names of the enum's members, as the JSON form writes them.
template <>
struct Platform::Json::EnumNames<Logic::Models::Game::Science::CardRarity> {
    // A new rarity needs a row here as well as an enumerator, since the text is paired with the
    // value by hand.
    static constexpr EnumName<Logic::Models::Game::Science::CardRarity> List[] = {
        {Logic::Models::Game::Science::CardRarity::Common, "Common"},
        {Logic::Models::Game::Science::CardRarity::Rare, "Rare"},
        {Logic::Models::Game::Science::CardRarity::Epic, "Epic"},
        {Logic::Models::Game::Science::CardRarity::Supreme, "Supreme"},
    };
};
