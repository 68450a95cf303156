#include "Logic/Game/Science/ProducingScience.h"

#include "Logic/Game/ProducingIndustry.h"

namespace Logic::Game::Science {

ProducingScience::ProducingScience(const std::shared_ptr<ProducingIndustry>& parent) : _parentRef(parent) { Initialize(); }

void ProducingScience::Initialize() {
    _parent = _parentRef.UnitOrDefault();
    _nextThreshold = NextThreshold();
}

ProducingScience::BigDouble ProducingScience::NextThreshold() const {
    return BigDouble::Pow10(static_cast<std::int64_t>(Ready) + Collected + 1);
}

}  // namespace Logic::Game::Science
