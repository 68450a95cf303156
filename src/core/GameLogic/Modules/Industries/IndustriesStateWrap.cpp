/*
 * Keeps the saved set of unlocked ids and the observable collection in step. The constructor
 * copies the set into the collection, and from then on UnlockIndustry writes the set first and the
 * collection second.
 */
#include "GameLogic/Modules/Industries/IndustriesStateWrap.h"

#include <utility>
#include <vector>

#include "errors/Error.h"

namespace GameLogic::Modules::Industries {

using TypedEntities::ItemId;

namespace {
std::shared_ptr<PlayerState::Industries::IndustriesStatus> Required(
    std::shared_ptr<PlayerState::Industries::IndustriesStatus> state) {
    if (!state) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'industriesState')");
    return state;
}
}  // namespace

IndustriesStateWrap::IndustriesStateWrap(std::shared_ptr<PlayerState::Industries::IndustriesStatus> industriesState)
    : _industriesState(Required(std::move(industriesState))) {
    for (const ItemId& id : *_industriesState) _unlockedIndustries.Add(id);
}

void IndustriesStateWrap::UnlockIndustry(const ItemId& id) {
    // The insert doubles as the test for a new id. Saving comes before announcing, so a subscriber
    // that calls Contains finds the id there.
    if (!_industriesState->insert(id).second) return;
    _unlockedIndustries.Add(id);
}

bool IndustriesStateWrap::Contains(const ItemId& id) const { return _industriesState->contains(id); }

}  // namespace GameLogic::Modules::Industries
