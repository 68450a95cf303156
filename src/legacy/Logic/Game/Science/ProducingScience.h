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

    // Resolves the parent and listens to its count; the next threshold from the counts. Also the
    // after-read hook.
    void Initialize();
    // 10^(Ready + Collected + 1).
    BigDouble NextThreshold() const;

    // Every power of ten the parent's count has passed becomes ready at once (not while the
    // science manager is hidden); ScienceReady with the new Ready count.
    void UpdateScienceAmount(BigDouble notUsed = BigDouble::Zero);
    // Pays the ready objectives (Ready x the producer's science amount, as a saturated int32)
    // through ScienceCollected; false with nothing ready.
    bool Collect();
    // Zero while the Mana feature is locked.
    BigDouble ReadyAmount() const;
    float GetProgress() const;
    void Reset();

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
    BigDouble ParentCount() const;

    std::weak_ptr<ProducingIndustry> _parent;
    ::Platform::Rx::Subscription _countSubscription;
};

}  // namespace Logic::Game::Science
