/*
 * Finds the config of a rank and picks the multipliers for a kind of chest at that rank. A missing
 * trophy multiplier counts as zero, while the science and card numbers that a kind reads must be
 * present.
 */
#include "Logic/Models/Game/Ranks/Ranks.h"

#include <algorithm>

#include "errors/Error.h"

namespace Logic::Models::Game::Ranks {

namespace {
Logic::Game::BigDouble ValueOf(const Logic::Game::BigNumberPtr& number, const char* name) {
    if (!number) throw ::Platform::NullReferenceError(std::string("The rank has no ") + name + ".");
    return number->Value();
}
}  // namespace

ChestMultipliers RankConfig::GetMultipliers(RuleMultiplier kind) const {
    using Logic::Game::BigDouble;
    // Science and Card start at zero, and a kind that does not set one leaves it so, as Epic does
    // with Science. Trophy does not depend on the kind.
    ChestMultipliers m{BigDouble::Zero, BigDouble::Zero, _trophyMultiplier ? _trophyMultiplier->Value() : BigDouble::Zero};
    switch (kind) {
        case RuleMultiplier::Normal:
            m.Science = ValueOf(_scienceNormalMultiplier, "_scienceNormalMultiplier");
            m.Card = ValueOf(_cardNormalMultiplier, "_cardNormalMultiplier");
            break;
        case RuleMultiplier::Premium:
            m.Science = ValueOf(_sciencePremiumMultiplier, "_sciencePremiumMultiplier");
            m.Card = ValueOf(_cardPremiumMultiplier, "_cardPremiumMultiplier");
            break;
        case RuleMultiplier::Epic:
            m.Card = ValueOf(_cardEpicMultiplier, "_cardEpicMultiplier");
            break;
        case RuleMultiplier::Fixed:
            // Fixed reads no science or card number, so it also works for a rank that lacks them.
            m.Science = BigDouble::One;
            m.Card = BigDouble::One;
            break;
    }
    return m;
}

const RankConfig* RankManagerConfig::GetRankConfig(std::int32_t rank) const {
    if (!_rankConfigs || _rankConfigs->empty()) throw ::Platform::IndexOutOfRangeError("The rank list is empty.");
    // The 64-bit type keeps rank - 1 from overflowing at the lowest int32. With five ranks, rank 0
    // gives index 0 and rank 9 gives index 4.
    const auto last = static_cast<std::int64_t>(_rankConfigs->size()) - 1;
    const auto index = std::clamp(static_cast<std::int64_t>(rank) - 1, std::int64_t{0}, last);
    return (*_rankConfigs)[static_cast<std::size_t>(index)];
}

}  // namespace Logic::Models::Game::Ranks
