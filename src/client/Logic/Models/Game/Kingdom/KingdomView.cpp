/*
 * Gathers the background's pieces and connects them to their generators. GetItems must run before
 * Init, which goes through the gathered list only.
 */
#include "Logic/Models/Game/Kingdom/KingdomView.h"

#include "engine/GameObject.h"

namespace Logic::Models::Game::Kingdom {

namespace {

// Visits an object before its children and ignores whether it is active, since the templates build
// their pieces inactive.
void Collect(Platform::Engine::GameObject& object, std::vector<Platform::Engine::WeakRef<KingdomItem>>& found) {
    for (auto* item : object.GetComponents<KingdomItem>()) found.emplace_back(item);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), found);
}

}  // namespace

void KingdomView::GetItems() {
    _items.clear();
    Collect(Owner(), _items);
}

std::vector<KingdomItem*> KingdomView::Items() const {
    std::vector<KingdomItem*> items;
    // Pieces destroyed since GetItems are left out, so callers get no null pointers.
    for (const auto& item : _items)
        if (auto* piece = item.Get()) items.push_back(piece);
    return items;
}

void KingdomView::Init(const GameLogic::Modules::Generators::GeneratorsModule& generators) {
    for (auto* item : Items()) {
        const auto generator = generators.GetGenerator(item->Id());
        if (generator) item->Init(generator->Status().IsVisible(), generator->Status().IsUnlocked());
    }
}

}  // namespace Logic::Models::Game::Kingdom
