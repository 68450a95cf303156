/*
 * Builds the industries of a world from the balance table and answers lookups over them. The
 * vector of unique pointers owns the objects, while the map holds plain pointers into it for
 * access by id.
 */
#include "GameLogic/Modules/Industries/IndustryModule.h"

#include <utility>

#include "Utils/CollectionExt.h"
#include "Utils/Random/EngineRandom.h"
#include "errors/Error.h"

namespace GameLogic::Modules::Industries {

using TypedEntities::ItemId;

IndustryModule::IndustryModule(std::shared_ptr<const std::vector<Balance::IndustryData>> industries,
                               std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::IConditionModule> conditions,
                               std::shared_ptr<IIndustriesStateWrap> unlockedIndustries,
                               std::shared_ptr<Resource::IResourceModule> resources) {
    if (!industries) return;
    for (const Balance::IndustryData& data : *industries) {
        // Tested before the industry is made. A throw here destroys the industries built so far,
        // and their destructors dispose the conditions they hold.
        if (_byId.contains(data.Id)) {
            throw Platform::ArgumentError("An item with the same key has already been added. Key: " +
                                          data.Id.ToString());
        }
        auto industry = std::make_unique<Industry>(data, *conditions, unlockedIndustries, resources);
        // The plain pointer is taken before the move below empties the unique pointer. It stays
        // valid as the vector grows, because only the owning pointers move, not the industries.
        _byId.emplace(data.Id, industry.get());
        _ids.push_back(data.Id);
        _industries.push_back(std::move(industry));
    }
}

IIndustry& IndustryModule::GetIndustry(const ItemId& id) const {
    const auto found = _byId.find(id);
    if (found == _byId.end()) throw Platform::KeyNotFoundError("No industry with id " + id.ToString());
    return *found->second;
}

IIndustry& IndustryModule::GetRandomUnlockedIndustry() const {
    // Collected anew on each call, so an unlock counts at once. With three industries of which the
    // first and third are unlocked, the draw is between two.
    std::vector<Industry*> unlocked;
    for (const auto& industry : _industries) {
        if (industry->IsUnlocked().Value()) unlocked.push_back(industry.get());
    }
    Utils::Random::EngineRandom random;
    return *Utils::CollectionExt::RandomElement(unlocked, random);
}

// A linear search in balance order, so when several industries produce the same item the earliest
// record wins.
IIndustry* IndustryModule::GetIndustryForResource(const ItemId& itemId) const {
    for (const auto& industry : _industries) {
        if (industry->ProducingItem() == itemId) return industry.get();
    }
    return nullptr;
}

void IndustryModule::Dispose() {
    for (const auto& industry : _industries) industry->Dispose();
}

}  // namespace GameLogic::Modules::Industries
