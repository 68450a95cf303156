#pragma once

#include <memory>

#include "Balance/ProductionData.h"
#include "GameLogic/Modules/Conditions/IConditionModule.h"
#include "GameLogic/Modules/Industries/IIndustriesStateWrap.h"
#include "GameLogic/Modules/Industries/IIndustry.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"

namespace GameLogic::Modules::Industries {

// An industry of the balance. Visible and interactable while its compound conditions hold
// (conditions absent from the balance always hold); unlocked once its cost has been paid, which
// the unlocked-industries wrapper saves and announces. Unlock does not look at the two conditions:
// the screens offer it only when they allow it.
class Industry final : public IIndustry, public Platform::Rx::IDisposable {
public:
    // A record without an unlock cost costs zero of the empty id, which cannot be spent; such
    // industries start unlocked in a new state.
    Industry(const Balance::IndustryData& data, NewLogic::GameLogic::Modules::Conditions::IConditionModule& conditions,
             std::shared_ptr<IIndustriesStateWrap> unlockedIndustries, std::shared_ptr<Resource::IResourceModule> resources);
    Industry(const Industry&) = delete;
    Industry& operator=(const Industry&) = delete;
    ~Industry() override;

    const TypedEntities::ItemId& Id() const override { return _id; }
    const TypedEntities::ItemId& ProducingItem() const override { return _producingItem; }
    int SortingOrder() const override { return _sortingOrder; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsVisible() const override { return _visible->IsSatisfied(); }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanInteractWith() const override {
        return _interactable->IsSatisfied();
    }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    const Balance::ItemQuantity& UnlockCost() const override { return _unlockCost; }
    // Kept for the industry; nothing reads it yet.
    void ApplyBuff(const Researchers::ResearcherBuff& buff) override { _buff = buff; }
    void Unlock() override;
    // Disposes the two conditions.
    void Dispose() override;

private:
    std::shared_ptr<IIndustriesStateWrap> _unlockedIndustries;
    std::shared_ptr<Resource::IResourceModule> _resources;
    TypedEntities::ItemId _id;
    TypedEntities::ItemId _producingItem;
    int _sortingOrder = 0;
    std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::ICondition> _visible;
    std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::ICondition> _interactable;
    Balance::ItemQuantity _unlockCost;
    Platform::Rx::ReactiveProperty<bool> _isUnlocked{false};
    Researchers::ResearcherBuff _buff;
};

}  // namespace GameLogic::Modules::Industries
