/*
 * Mirrors the generator's current deals into an observable collection until the subscription ends.
 * The callback holds a raw this, so the subscription must end before the object does, which the
 * destructor ensures through Dispose.
 */
#include "GameLogic/Modules/Store/ShopResearcherCategory.h"

#include <utility>

#include "errors/NotNull.h"

namespace GameLogic::Modules::Store {

ShopResearcherCategory::ShopResearcherCategory(std::shared_ptr<IResearcherGenerator> generator)
    : _generator(Platform::NotNull(std::move(generator), "generator")) {
    // The current set arrives during this call, so _content must already be constructed.
    _subscription = _generator->Items().Subscribe([this](const IResearcherGenerator::ItemList& items) { Replace(items); });
}

ShopResearcherCategory::~ShopResearcherCategory() { Dispose(); }

void ShopResearcherCategory::Dispose() { _subscription.Dispose(); }

void ShopResearcherCategory::Replace(const IResearcherGenerator::ItemList& items) {
    while (_content.Count() > 0) _content.RemoveAt(0);
    for (const auto& item : items) _content.Add(item);
}

}  // namespace GameLogic::Modules::Store
