#pragma once

// ICommonScreenData / CommonScreenData: what the top bar and the tab bar show: the rank, the three
// resource amounts with their item ids (the primary resource, the soft and the hard currency), the
// selected tab and one element per tab, in tab order. All fixed at construction; the reactive
// values are the game logic's own, shared, not copied.

#include <memory>
#include <utility>
#include <vector>

#include "Balance/MiscData.h"
#include "BigNumbers/BigDouble.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/Level.h"
#include "UI/Models/CommonScreen/BottomPanelElementType.h"
#include "UI/Views/IFooterElementData.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace UI::Models::CommonScreen {

class ICommonScreenData {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    template <typename T>
    using ReadOnly = Platform::Rx::IReadOnlyReactiveProperty<T>;
    using Elements = std::vector<std::pair<BottomPanelElementType, std::shared_ptr<Views::IFooterElementData>>>;

    virtual ~ICommonScreenData() = default;

    virtual const ReadOnly<TypedEntities::Level>& Rank() const = 0;
    virtual const TypedEntities::ItemId& PrimaryItem() const = 0;
    virtual const ReadOnly<BigDouble>& Trade() const = 0;
    virtual const TypedEntities::ItemId& SoftItem() const = 0;
    virtual const ReadOnly<BigDouble>& Science() const = 0;
    virtual const TypedEntities::ItemId& HardItem() const = 0;
    virtual const ReadOnly<BigDouble>& Premium() const = 0;
    virtual const ReadOnly<BottomPanelElementType>& SelectedBottomElement() const = 0;
    // One element per tab, in tab order.
    virtual const Elements& BottomElements() const = 0;
    // The element of a tab; empty when the world has none.
    Views::IFooterElementData* FindElement(BottomPanelElementType type) const {
        for (const auto& [key, element] : BottomElements())
            if (key == type) return element.get();
        return nullptr;
    }
};

class CommonScreenData final : public ICommonScreenData {
public:
    // The modules must outlive it.
    CommonScreenData(const GameLogic::Modules::Resource::IResourceModule& resources,
                     const GameLogic::Modules::Rank::IRankModule& rank, const Balance::MiscData& misc,
                     const ReadOnly<BottomPanelElementType>& selectedBottom, Elements elements);

    const ReadOnly<TypedEntities::Level>& Rank() const override { return _rank; }
    const TypedEntities::ItemId& PrimaryItem() const override { return _primaryItem; }
    const ReadOnly<BigDouble>& Trade() const override { return _trade; }
    const TypedEntities::ItemId& SoftItem() const override { return _softItem; }
    const ReadOnly<BigDouble>& Science() const override { return _science; }
    const TypedEntities::ItemId& HardItem() const override { return _hardItem; }
    const ReadOnly<BigDouble>& Premium() const override { return _premium; }
    const ReadOnly<BottomPanelElementType>& SelectedBottomElement() const override { return _selectedBottom; }
    const Elements& BottomElements() const override { return _elements; }

private:
    const ReadOnly<TypedEntities::Level>& _rank;
    TypedEntities::ItemId _primaryItem;
    const ReadOnly<BigDouble>& _trade;
    TypedEntities::ItemId _softItem;
    const ReadOnly<BigDouble>& _science;
    TypedEntities::ItemId _hardItem;
    const ReadOnly<BigDouble>& _premium;
    const ReadOnly<BottomPanelElementType>& _selectedBottom;
    Elements _elements;
};

}  // namespace UI::Models::CommonScreen
