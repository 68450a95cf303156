#pragma once

// ResourceItem: an item amount counting up to what is stored (no caller). Setup ignores card
// items; otherwise it shows the item's icon and, in the item's title colour, the stored amount
// less the new one. ToActualValue shows the cell and counts from there up to the stored amount
// over FillTime seconds (floored each frame, the end value exactly at the end; a FillTime of 0 or
// less shows the end value at once).

#include "Logic/Game/ItemAmount.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace UI::Screens::Old {

class ResourceItem final : public Platform::Engine::Component {
public:
    ResourceItem(Platform::Ui::Image& icon, Platform::Ui::Text& lblAmount, float fillTime)
        : _icon(&icon), _lblAmount(&lblAmount), _fillTime(fillTime) {}

    // The amount stored, which the count ends at.
    void SetStorage(Logic::Game::ItemAmountPtr storage) { _storage = std::move(storage); }
    void Setup(Logic::Game::ItemAmountPtr amount);
    void ToActualValue();

private:
    Platform::Engine::Routine Count(Scripts::Utils::MathUtils::BigDouble from, Scripts::Utils::MathUtils::BigDouble to);
    Scripts::Utils::MathUtils::BigDouble Stored() const;
    Scripts::Utils::MathUtils::BigDouble Added() const;
    void Show(const Scripts::Utils::MathUtils::BigDouble& value);

    Platform::Engine::WeakRef<Platform::Ui::Image> _icon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblAmount;
    float _fillTime;
    Logic::Game::ItemAmountPtr _storage;
    Logic::Game::ItemAmountPtr _itemAmount;
};

}  // namespace UI::Screens::Old
