#pragma once

// The science objectives of one producing industry: one becomes ready each time the unit count
// reaches the next power of ten. A plain object owned by its producing industry.

#include <cstdint>
#include <memory>

#include "BigNumbers/BigDouble.h"
#include "Logic/Game/UnitRef.h"
#include "Protobuf/ProtoObject.h"
#include "rx/Subject.h"

namespace Logic::Game {
class ProducingIndustry;
}

namespace Logic::Game::Science {

class ProducingScience final : public Protobuf::ProtoObject {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    ProducingScience() = default;  // readers
    explicit ProducingScience(const std::shared_ptr<ProducingIndustry>& parent);

    // Resolves the parent; the next threshold from the counts. Also the after-read hook.
    void Initialize();
    // 10^(Ready + Collected + 1).
    BigDouble NextThreshold() const;

    // Saved members ("_parentRef", "Collected", "Ready").
    UnitRef<ProducingIndustry> _parentRef;
    std::int32_t Collected = 0;
    std::int32_t Ready = 0;

    // In memory only.
    std::shared_ptr<ProducingIndustry> Parent() const { return _parent.lock(); }
    ::Platform::Rx::Subject<BigDouble> ScienceReady;
    ::Platform::Rx::Subject<BigDouble> ScienceCollected;
    BigDouble _nextThreshold = BigDouble(10);

private:
    std::weak_ptr<ProducingIndustry> _parent;
};

}  // namespace Logic::Game::Science
