#pragma once

// Anything of the old config that can be stored, counted, paid or granted, and its kinds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Logic/Game/BigNumber.h"
#include "Logic/Game/ItemAmount.h"
#include "Logic/Models/Base/Model.h"
#include "Logic/Models/Base/Ref/SpriteRef.h"
#include "Logic/Models/Base/Ref/TextId.h"
#include "Logic/Models/Game/Requires.h"
#include "Utils/Color.h"
#include "time/TimeSpan.h"

namespace Logic::Models::Game::Items {

using Base::Ref::SpriteRef;
using Base::Ref::TextId;

class Item : public Base::Model {
public:
    // The hash of Name; equality stays identity.
    std::int32_t GetHashCode() const { return NameHash(); }
    // "<exact class name>:<Name>".
    std::string ToString() const { return std::string(TypeName()) + ":" + Name.value_or(""); }
    // The six hex digits of _titleColor; FormatError when they are not.
    Util::Color TitleColor() const;
    virtual std::string_view TypeName() const { return "Item"; }

    SpriteRef Icon;
    TextId TitleId;
    TextId DescriptionId;
    std::optional<std::string> _titleColor;
};

class ChestItem final : public Item {
public:
    std::string_view TypeName() const override { return "ChestItem"; }
    SpriteRef IconMedium;
    SpriteRef IconSmall;
};

class InAppItem final : public Item {
public:
    std::string_view TypeName() const override { return "InAppItem"; }
};

class VideoItem final : public Item {
public:
    std::string_view TypeName() const override { return "VideoItem"; }
};

// A producer of an industry.
class IndustryItem final : public Item, public IVisibilityRequire, public IUnlockRequire {
public:
    std::string_view TypeName() const override { return "IndustryItem"; }
    const Logic::Game::ItemAmountList& UnlockRequirements() const override { return _unlockRequirements; }
    const Logic::Game::ItemAmountList& VisibleRequirements() const override { return _visibleRequirements; }
    const Logic::Game::ItemAmountList& Cost() const { return _cost; }

    Logic::Game::ItemAmountPtr Production;
    ::Platform::TimeSpan ProductionTime;
    Logic::Game::ItemAmountList _unlockRequirements;
    Logic::Game::ItemAmountList _visibleRequirements;
    Logic::Game::ItemAmountList _cost;
    Logic::Game::BigNumberPtr ScienceAmount;
};

}  // namespace Logic::Models::Game::Items

namespace Logic::Models::Game::TimeSkip {

// A time skip; its own title and description hide the inherited pair, which it also keeps.
class TimeSkipItem final : public Items::Item {
public:
    std::string_view TypeName() const override { return "TimeSkipItem"; }
    ::Platform::TimeSpan Duration;
    Base::Ref::TextId TitleId;
    Base::Ref::TextId DescriptionId;
};

}  // namespace Logic::Models::Game::TimeSkip
