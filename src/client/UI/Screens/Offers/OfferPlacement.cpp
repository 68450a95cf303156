/*
 * Matches an offer's items to a fixed set of slots in two passes: count by kind first, then fill.
 * Slots are held weakly, so destroyed ones drop out before the sizes are compared.
 */
#include "UI/Screens/Offers/OfferPlacement.h"

#include <map>
#include <typeindex>

namespace UI::Screens::Offers {

OfferPlacement::OfferPlacement(std::vector<Items::BaseOfferItem<>*> content) {
    for (auto* slot : content)
        if (slot) _content.emplace_back(slot);
}

bool OfferPlacement::TryPlace(const Models::Offers::IOfferData::ContentList& items) {
    std::vector<Items::BaseOfferItem<>*> slots;
    for (const auto& slot : _content)
        if (auto* view = slot.Get()) slots.push_back(view);
    if (slots.size() != items.size()) return false;

    // Slots count up, items down, and each kind must end at 0. Two resource slots and a chest slot
    // against one resource and two chests leave 1 and -1, so the layout is refused.
    std::map<std::type_index, int> counts;
    for (auto* slot : slots) ++counts[slot->ContentType()];
    for (const auto& item : items) {
        if (!item) return false;
        --counts[std::type_index(typeid(*item))];
    }
    for (const auto& [type, count] : counts)
        if (count != 0) return false;

    // Every item has a slot of its kind now, so the filling below never stops half-way.
    for (const auto& item : items) {
        for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
            if (!(*slot)->CanHandleReward(*item)) continue;
            (*slot)->Init(item);
            // Erasing invalidates the iterator, so the loop must be left at once.
            slots.erase(slot);
            break;
        }
    }
    return true;
}

void OfferPlacement::Dispose() {
    for (const auto& slot : _content)
        if (auto* view = slot.Get()) view->Dispose();
}

}  // namespace UI::Screens::Offers
