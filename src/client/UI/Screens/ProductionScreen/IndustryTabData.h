#pragma once

// IndustryTabData: one industry tab of the production screen: the industry's own visibility and
// unlock state, the amount of the item it produces, whether it is the selected tab, its unlock
// cost (read once), and Notification, the number of its generators with a science reward waiting
// (generators, not rewards). Select runs the select action. The industry, its generators'
// collectors and the resource module must outlive it.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "GameLogic/Modules/Generators/Generator.h"
#include "GameLogic/Modules/Industries/IIndustry.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Science/IScienceCollectModule.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Screens::ProductionScreen {

class IIndustryTabData {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    virtual ~IIndustryTabData() = default;
    virtual const TypedEntities::ItemId& Id() const = 0;
    virtual const TypedEntities::ItemId& ResourceId() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsVisible() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& Selected() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& ResourceAmount() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<int>& Notification() const = 0;
    // Absent for an industry that costs nothing to unlock.
    virtual const std::optional<TypedEntities::ItemId>& UnlockItem() const = 0;
    virtual const BigDouble& UnlockPrice() const = 0;
    virtual void Select() = 0;
};

class IndustryTabData final : public IIndustryTabData {
public:
    // A produced item the world has no resource for is logged and reads 0.
    IndustryTabData(GameLogic::Modules::Science::IScienceCollectModule& scienceCollectModule,
                    const std::vector<std::shared_ptr<GameLogic::Modules::Generators::Generator>>& generators,
                    const GameLogic::Modules::Resource::IResourceModule& resourceModule,
                    GameLogic::Modules::Industries::IIndustry& industry, std::function<void()> onSelect);
    IndustryTabData(const IndustryTabData&) = delete;
    IndustryTabData& operator=(const IndustryTabData&) = delete;

    const TypedEntities::ItemId& Id() const override { return _industry->Id(); }
    const TypedEntities::ItemId& ResourceId() const override { return _industry->ProducingItem(); }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsVisible() const override { return _industry->IsVisible(); }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return _industry->IsUnlocked(); }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& Selected() const override { return _selected; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& ResourceAmount() const override { return *_resourceAmount; }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& Notification() const override { return _notification; }
    const std::optional<TypedEntities::ItemId>& UnlockItem() const override { return _unlockItem; }
    const BigDouble& UnlockPrice() const override { return _unlockPrice; }
    void Select() override {
        if (_onSelect) _onSelect();
    }
    void SetSelected(bool selected) { _selected.Set(selected); }
    // Pays the unlock cost and unlocks (the industry's rules).
    void Unlock() { _industry->Unlock(); }
    GameLogic::Modules::Industries::IIndustry& Industry() const { return *_industry; }

private:
    void Recount();

    GameLogic::Modules::Industries::IIndustry* _industry;
    std::function<void()> _onSelect;
    std::vector<GameLogic::Modules::Science::IGeneratorScienceCollector*> _collectors;
    // 0 for an industry whose item the world has no resource for (logged).
    Platform::Rx::ReactiveProperty<BigDouble> _noAmount{BigDouble(0.0)};
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>* _resourceAmount;
    std::optional<TypedEntities::ItemId> _unlockItem;
    BigDouble _unlockPrice;
    Platform::Rx::ReactiveProperty<bool> _selected{false};
    Platform::Rx::ReactiveProperty<int> _notification{0};
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
