/*
 * Switches a background piece on and off through two nested subscriptions. The outer one follows
 * visibility and creates or drops the inner one, which follows the unlock and calls Show or Hide.
 */
#include "Logic/Models/Game/Kingdom/KingdomItem.h"

#include "UI/Animations/SpriteFade.h"
#include "engine/GameObject.h"

namespace Logic::Models::Game::Kingdom {

namespace {

// An inactive object ends the descent, so fades anywhere below it are left out even if they are
// active themselves.
void CollectActiveFades(Platform::Engine::GameObject& object,
                        std::vector<Platform::Engine::WeakRef<UI::Animations::SpriteFade>>& found) {
    if (!object.ActiveInHierarchy()) return;
    for (auto* fade : object.GetComponents<UI::Animations::SpriteFade>())
        if (fade->IsActive()) found.emplace_back(fade);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectActiveFades(object.Child(i), found);
}

}  // namespace

void KingdomItem::Init(const Platform::Rx::IReadOnlyReactiveProperty<bool>& isVisible,
                       const Platform::Rx::IReadOnlyReactiveProperty<bool>& isUnlocked) {
    // Both old subscriptions go before the new one is made, so a repeated Init does not leave an
    // earlier generator driving the piece.
    _unlocked.Dispose();
    _visible.Dispose();
    _visible = isVisible.Subscribe([this, &isUnlocked](bool visible) {
        if (!visible) {
            _unlocked.Dispose();
            Hide();
            return;
        }
        _unlocked.Set(isUnlocked.Subscribe([this](bool unlocked) { unlocked ? Show() : Hide(); }));
    });
}

void KingdomItem::Hide() { Owner().SetActive(false); }

void KingdomItem::Show() {
    if (Owner().ActiveSelf()) return;
    // Activation must precede the search: CollectActiveFades would find nothing under an inactive
    // piece.
    Owner().SetActive(true);
    _sprites.clear();
    CollectActiveFades(Owner(), _sprites);
    for (auto& sprite : _sprites)
        if (auto* fade = sprite.Get()) fade->Show();
}

void KingdomItem::OnDestroy() {
    _unlocked.Dispose();
    _visible.Dispose();
}

}  // namespace Logic::Models::Game::Kingdom
