#pragma once

// KingdomItem: one piece of the kingdom background, standing for the generator `productionId`
// (item ids are lowercased). Init follows the generator's visibility and, while it is visible, its
// unlock: a visible, unlocked generator shows the piece, anything else hides it. One unlock
// subscription at a time: it is dropped when the generator turns invisible, so a later unlock
// does not show a piece whose generator is hidden. Show activates the piece and starts the fade-in
// of every active sprite fade under it, only when the piece was inactive (a piece shown once is
// not faded in again while it stays active).

#include <string>
#include <vector>

#include "TypedEntities/ItemId.h"
#include "engine/WeakRef.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"
#include "ui/UiBehaviour.h"

namespace UI::Animations {
class SpriteFade;
}

namespace Logic::Models::Game::Kingdom {

class KingdomItem final : public Platform::Ui::UiBehaviour {
public:
    explicit KingdomItem(std::string productionId) : _productionId(std::move(productionId)) {}

    TypedEntities::ItemId Id() const { return TypedEntities::ItemId(_productionId); }
    // The properties must outlive the piece (the generator's status lives with the world).
    void Init(const Platform::Rx::IReadOnlyReactiveProperty<bool>& isVisible,
              const Platform::Rx::IReadOnlyReactiveProperty<bool>& isUnlocked);
    void Show();
    void Hide();

protected:
    void OnDestroy() override;

private:
    std::string _productionId;
    std::vector<Platform::Engine::WeakRef<UI::Animations::SpriteFade>> _sprites;
    Platform::Rx::Subscription _visible;
    Platform::Rx::SerialDisposable _unlocked;
};

}  // namespace Logic::Models::Game::Kingdom
