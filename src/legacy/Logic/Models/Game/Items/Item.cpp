/*
 * Parses an item's title colour, passing a missing text on as an empty one.
 */
#include "Logic/Models/Game/Items/Item.h"

#include "Utils/ColorUtils.h"

namespace Logic::Models::Game::Items {

Util::Color Item::TitleColor() const { return Util::ColorUtils::Parse(_titleColor.value_or("")); }

}  // namespace Logic::Models::Game::Items
