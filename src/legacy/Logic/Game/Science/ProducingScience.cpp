/*
 * Turns growth of a producer's unit count into science objectives and pays them out on request.
 * Each increase signalled by the parent runs UpdateScienceAmount, which compares the count with
 * the cached _nextThreshold and raises Ready; Collect moves Ready into Collected and publishes the
 * payment, which ScienceManager adds to its store. Ready + Collected is the number of powers of
 * ten already counted, so both must hold their saved values before Initialize derives the
 * threshold from them.
 */
#include "Logic/Game/Science/ProducingScience.h"

#include <algorithm>
#include <limits>

#include "Logic/Game/ProducingIndustry.h"
#include "Logic/Game/Science/ScienceManager.h"

namespace Logic::Game::Science {

ProducingScience::ProducingScience(const std::shared_ptr<ProducingIndustry>& parent) : _parentRef(parent) { Initialize(); }

void ProducingScience::Initialize() {
    auto parent = _parentRef.UnitOrDefault();
    _parent = parent;
    if (parent) _countSubscription = parent->StoreItemIncreased().Subscribe([this](const BigDouble& amount) { UpdateScienceAmount(amount); });
    _nextThreshold = NextThreshold();
}

// With Ready = 1 and Collected = 2 this is 10^4. Widening Ready to 64 bits first keeps the sum
// from overflowing when the counters are near the int32 limit.
ProducingScience::BigDouble ProducingScience::NextThreshold() const {
    return BigDouble::Pow10(static_cast<std::int64_t>(Ready) + Collected + 1);
}

ProducingScience::BigDouble ProducingScience::ParentCount() const {
    auto parent = _parent.lock();
    return parent ? parent->Count() : BigDouble::Zero;
}

void ProducingScience::UpdateScienceAmount(BigDouble /*notUsed*/) {
    auto parent = _parent.lock();
    auto* state = parent ? parent->GameState() : nullptr;
    auto science = state ? state->ScienceManager() : nullptr;
    // Returning here loses nothing: the whole count is compared, not the increase, so powers
    // passed while hidden are counted at the first increase after the manager becomes visible.
    if (!science || !science->IsVisible()) return;
    const BigDouble count = ParentCount();
    if (count < _nextThreshold) return;
    // A count of at least 10^k (k = Ready + Collected + 1) reaches every objective up to its own
    // exponent: counted at once, saturating, instead of one power at a time.
    constexpr std::int64_t maxCount = std::numeric_limits<std::int32_t>::max();
    const std::int64_t reached = BigDouble::IsInfinity(count) ? maxCount : std::min(count.Exponent(), maxCount);
    // For a count of 5 x 10^6 with Ready = 1 and Collected = 2, the exponent gives total 6, Ready
    // becomes 4 and the next threshold 10^7. The lower bound makes sure that a reached threshold
    // adds at least one objective.
    const std::int64_t total = std::max<std::int64_t>(reached, static_cast<std::int64_t>(Ready) + Collected + 1);
    Ready = static_cast<std::int32_t>(std::min(total - Collected, maxCount));
    _nextThreshold = NextThreshold();
    ScienceReady.OnNext(BigDouble(Ready));
}

bool ProducingScience::Collect() {
    const std::int32_t ready = Ready;
    if (ready == 0) return false;
    Collected = SaturatingInt32(static_cast<double>(Collected) + ready);
    // Cleared before ScienceCollected is raised, so a subscriber that calls Collect again gets
    // false instead of a second payment.
    Ready = 0;
    _nextThreshold = NextThreshold();
    auto parent = _parent.lock();
    const auto* config = parent ? parent->Config : nullptr;
    // A missing parent, config or science amount pays 0, yet the objectives are already consumed
    // and the call still returns true.
    const BigDouble perObjective = config && config->ScienceAmount ? config->ScienceAmount->Value() : BigDouble::Zero;
    const std::int32_t amount = SaturatingInt32((BigDouble(ready) * perObjective).ToDouble());
    ScienceCollected.OnNext(BigDouble(amount));
    return true;
}

ProducingScience::BigDouble ProducingScience::ReadyAmount() const {
    auto parent = _parent.lock();
    auto* state = parent ? parent->GameState() : nullptr;
    if (!state || state->IsFeatureLocked(LockFeatures::Mana)) return BigDouble::Zero;
    const auto* config = parent->Config;
    return BigDouble(Ready) * (config && config->ScienceAmount ? config->ScienceAmount->Value() : BigDouble::Zero);
}

// Linear in the count, so 500 units towards 1000 give 0.5. It is not capped: it exceeds 1 when the
// count has passed a threshold that is not yet counted, as while the manager is hidden.
float ProducingScience::GetProgress() const { return static_cast<float>((ParentCount() / _nextThreshold).ToDouble()); }

void ProducingScience::Reset() {
    Collected = 0;
    Ready = 0;
    // 10^(0 + 0 + 1), what NextThreshold gives for the cleared counters.
    _nextThreshold = BigDouble(10);
}

}  // namespace Logic::Game::Science
