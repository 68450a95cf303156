#pragma once

// KingdomView: the root of a "Kingdom" template, holding its pieces (KingdomItem) in template
// order. Init binds each piece to the generator its id names (visibility and unlock); a piece whose
// id names no generator keeps the state the template gave it. GetItems fills the list with every
// piece under the view (the templates call it once they are built).

#include <vector>

#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "Logic/Models/Game/Kingdom/KingdomItem.h"
#include "engine/WeakRef.h"
#include "ui/UiBehaviour.h"

namespace Logic::Models::Game::Kingdom {

class KingdomView final : public Platform::Ui::UiBehaviour {
public:
    // The generators module must outlive the view.
    void Init(const GameLogic::Modules::Generators::GeneratorsModule& generators);
    void GetItems();
    std::vector<KingdomItem*> Items() const;

private:
    std::vector<Platform::Engine::WeakRef<KingdomItem>> _items;
};

}  // namespace Logic::Models::Game::Kingdom
