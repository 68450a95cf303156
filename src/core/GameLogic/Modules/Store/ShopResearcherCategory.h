#pragma once

#include <memory>

#include "GameLogic/Modules/Store/IResearcherGenerator.h"
#include "GameLogic/Modules/Store/IShopCategory.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveCollection.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Store {

// The card-shop deals, following the deal generator: each new set (the current one at once) empties
// the content item by item, each with its own removal, then adds the new deals in order, each with its
// own addition, which is what the shop screen animates.
class ShopResearcherCategory final : public IResearcherCategory, public Platform::Rx::IDisposable {
public:
    // An empty generator is an ArgumentNullError.
    explicit ShopResearcherCategory(std::shared_ptr<IResearcherGenerator> generator);
    ShopResearcherCategory(const ShopResearcherCategory&) = delete;
    ShopResearcherCategory& operator=(const ShopResearcherCategory&) = delete;
    ~ShopResearcherCategory() override;

    const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<IResearcherStoreItem>>& Content() const override {
        return _content;
    }
    // The generator's TimeToNext.
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& NextTime() const override {
        return _generator->TimeToNext();
    }

    // Stops following the generator.
    void Dispose() override;

private:
    void Replace(const IResearcherGenerator::ItemList& items);

    std::shared_ptr<IResearcherGenerator> _generator;
    Platform::Rx::ReactiveCollection<std::shared_ptr<IResearcherStoreItem>> _content;
    Platform::Rx::Subscription _subscription;
};

}  // namespace GameLogic::Modules::Store
