/*
 * Answers chest and researcher lookups from containers that a test fills. The reward and estimate
 * queries go through Find, so an id missing from Chests throws the same error from each of them.
 * The researcher lookups rest on TryGetResearcher in the same way: it reports a miss by its
 * result, and GetResearcher turns that miss into a throw.
 */
#pragma once

// FakeGachaModule: chests a test describes by their estimates; Mimics maps a chest to the one it
// is shown as. A chest without estimates has no loot table, as in the game module.

#include <map>
#include <memory>
#include <vector>

#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "errors/Error.h"

namespace Support {

class FakeGachaModule final : public GameLogic::Modules::Gacha::IGachaModule {
public:
    using Estimation = GameLogic::Modules::Gacha::GachaRewardEstimation;
    struct Chest {
        std::vector<Estimation> Rewards;
        std::vector<Estimation> Cards;
    };

    std::shared_ptr<GameLogic::Modules::Gacha::IGachaReward> GetReward(const TypedEntities::ItemId& id) override {
        // Called only for its throw: an unknown chest fails here, while a known one yields a null
        // reward that a caller must not dereference.
        Find(id);
        return nullptr;
    }
    std::vector<Estimation> EstimateCards(const TypedEntities::ItemId& id) override { return Find(id).Cards; }
    std::vector<Estimation> EstimateRewardsRough(const TypedEntities::ItemId& id) override { return Find(id).Rewards; }
    // Follows one step only and does not look in Chests: with a mapped to b and b mapped to c,
    // asking for a gives b.
    TypedEntities::ItemId GetMimicId(const TypedEntities::ItemId& id) const override {
        auto mimic = Mimics.find(id);
        return mimic == Mimics.end() ? id : mimic->second;
    }

    std::map<TypedEntities::ItemId, Chest> Chests;
    std::map<TypedEntities::ItemId, TypedEntities::ItemId> Mimics;

private:
    const Chest& Find(const TypedEntities::ItemId& id) const {
        auto chest = Chests.find(id);
        if (chest == Chests.end()) throw Platform::KeyNotFoundError("Gacha " + id.ToString() + " without loot table!");
        return chest->second;
    }
};

// A researchers module over a fixed list; an unknown id fails as the game module does.
class FakeResearchersModule final : public GameLogic::Modules::Researchers::IResearchersModule {
public:
    using Researcher = std::shared_ptr<GameLogic::Modules::Researchers::IResearcher>;

    explicit FakeResearchersModule(std::vector<Researcher> researchers = {}) : _researchers(std::move(researchers)) {}

    Researcher GetResearcherForItem(const TypedEntities::ItemId& item) const override { return GetResearcher(item); }
    Researcher GetResearcher(const TypedEntities::ItemId& id) const override {
        Researcher found;
        if (!TryGetResearcher(id, found)) throw Platform::KeyNotFoundError("No researcher " + id.ToString() + " registered");
        return found;
    }
    bool TryGetResearcher(const TypedEntities::ItemId& id, Researcher& researcher) const override {
        // Cleared first, because the result below is read from it and a miss must not leave the
        // caller's old pointer in place.
        researcher = nullptr;
        // The loop runs to the end, so of two researchers with one id the later is returned.
        // Entries must not be null.
        for (const auto& candidate : _researchers) {
            if (candidate->Id() == id) researcher = candidate;
        }
        return researcher != nullptr;
    }
    const std::vector<Researcher>& Researchers() const override { return _researchers; }

private:
    std::vector<Researcher> _researchers;
};

}  // namespace Support
