#pragma once

// RankReward: a rank-up to confirm. Rank is the present rank; UnlockedResearchers() makes the card
// data of the researchers the next rank unlocks, anew on every call. Up() runs the rank-up (the
// reward screen's rank-up state calls it when the player confirms).

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Modules/Rewards/IRewardScreenItem.h"
#include "TypedEntities/Level.h"
#include "UI/Models/Managers/ManagerCardData.h"

namespace Modules::Rewards {

class RankReward : public IRewardScreenItem {
public:
    using Researchers = std::vector<std::shared_ptr<UI::Models::Managers::ManagerCardData>>;
    using ResearcherSource = std::function<Researchers()>;

    RankReward(TypedEntities::Level rank, ResearcherSource unlockedResearchers, std::function<void()> onUp)
        : _rank(rank), _unlockedResearchers(std::move(unlockedResearchers)), _onUp(std::move(onUp)) {}
    RankReward(TypedEntities::Level rank, Researchers unlockedResearchers, std::function<void()> onUp)
        : RankReward(rank, ResearcherSource([list = std::move(unlockedResearchers)] { return list; }), std::move(onUp)) {}

    TypedEntities::Level Rank() const { return _rank; }
    Researchers UnlockedResearchers() const { return _unlockedResearchers ? _unlockedResearchers() : Researchers{}; }
    void Up() const {
        if (_onUp) _onUp();
    }

private:
    TypedEntities::Level _rank;
    ResearcherSource _unlockedResearchers;
    std::function<void()> _onUp;
};

}  // namespace Modules::Rewards
