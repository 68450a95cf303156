#pragma once

// OfferPlacement: one hand-made layout of an offer panel, a list of slot views. TryPlace fills it
// with an offer's content items only when its slots match them one for one by kind: as many
// slots as items, and for every kind as many slots as items of it. Then each item, in content
// order, goes to the first free slot of its kind in slot order. A layout that does not match is
// left untouched. Dispose releases every slot.

#include <vector>

#include "UI/Models/Offers/IOfferData.h"
#include "UI/Screens/Offers/Items/BaseOfferItem.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/IDisposable.h"

namespace UI::Screens::Offers {

class OfferPlacement final : public Platform::Engine::Component, public Platform::Rx::IDisposable {
public:
    explicit OfferPlacement(std::vector<Items::BaseOfferItem<>*> content);

    bool TryPlace(const Models::Offers::IOfferData::ContentList& items);
    void Dispose() override;

private:
    std::vector<Platform::Engine::WeakRef<Items::BaseOfferItem<>>> _content;
};

}  // namespace UI::Screens::Offers
