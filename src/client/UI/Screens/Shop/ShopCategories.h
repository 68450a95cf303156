#pragma once

// The sections of the shop: each keeps one item view per item data of its category data, in step
// with the data's collection (an addition makes a view last in the section, a replacement removes
// the old item's view and adds one for the new item, a removal destroys the item's view, a reset
// destroys them all). A section bound to absent data is hidden. The free-chest section re-binds
// its single view instead of making a new one, so it never holds more than one.
//   ResearchersCategory, FreeGachaCategory, GachasCategory, CrystalsCategory, ManaCategory,
//   TimeWrapCategory.
// OffersList: one offer panel per live offer data, hidden while there is none.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "UI/Screens/Offers/OfferView.h"
#include "UI/Screens/Shop/IStoreItemData.h"
#include "UI/Screens/Shop/ShopItems.h"
#include "UI/Views/Elements/TimerView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/CollectionEvents.h"
#include "rx/IReadOnlyReactiveCollection.h"
#include "rx/Subscription.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace UI::Screens::Shop {

template <typename T>
class BaseShopCategory : public Platform::Engine::Component, public Platform::Rx::IDisposable {
public:
    // Makes one item view under the container (the section's item template).
    using ItemTemplate = std::function<AbstractShopItem&(Platform::Ui::RectTransform& container)>;

    struct Parts {
        Platform::Ui::Text* Header;
        Platform::Ui::Text* BottomText;
        Platform::Ui::RectTransform& ItemsContainer;
        Views::Elements::TimerView* BottomTimer;
        ItemTemplate ShopItem;
    };

    explicit BaseShopCategory(Parts parts)
        : _header(parts.Header),
          _bottomText(parts.BottomText),
          _itemsContainer(&parts.ItemsContainer),
          _bottomTimer(parts.BottomTimer),
          _shopItem(std::move(parts.ShopItem)) {}

    virtual void Init(const IStoreCategoryData<T>* data) {
        Owner().SetActive(data != nullptr);
        if (!data) return;
        _data = data;
        _disposableList.Dispose();
        if (auto* timer = _bottomTimer.Get()) timer->Init(data->Timer());
        CreateItems(data->Items());
        using Item = std::shared_ptr<T>;
        const auto& items = data->Items();
        _disposableList += items.ObserveAdd().Subscribe([this](const Platform::Rx::CollectionAddEvent<Item>& e) { AddItem(e.Value); });
        _disposableList += items.ObserveReplace().Subscribe([this](const Platform::Rx::CollectionReplaceEvent<Item>& e) {
            RemoveItem(e.OldValue);
            AddItem(e.NewValue);
        });
        _disposableList += items.ObserveRemove().Subscribe(
            [this](const Platform::Rx::CollectionRemoveEvent<Item>& e) { RemoveItem(e.Value); });
        _disposableList += items.ObserveReset().Subscribe([this](const Platform::Rx::Unit&) { RemoveAll(); });
    }

    virtual void AddItem(const std::shared_ptr<T>& item) {
        auto* container = _itemsContainer.Get();
        if (!container || !_shopItem) return;
        auto& view = _shopItem(*container);
        view.Owner().SetAsLastSibling();
        _spawnedItems.emplace_back(item, Platform::Engine::WeakRef<AbstractShopItem>(&view));
        view.Init(item);
    }

    virtual void RemoveItem(const std::shared_ptr<T>& item) {
        for (auto it = _spawnedItems.begin(); it != _spawnedItems.end(); ++it) {
            if (it->first != item) continue;
            auto view = it->second;
            _spawnedItems.erase(it);
            Destroy(view);
            return;
        }
    }

    virtual void RemoveAll() {
        auto spawned = std::exchange(_spawnedItems, {});
        for (auto& [item, view] : spawned) Destroy(view);
    }

    virtual void CreateItems(const typename IStoreCategoryData<T>::ItemList& items) {
        if (items.Count() == 0) return;
        RemoveAll();
        for (std::size_t i = 0; i < items.Count(); ++i) AddItem(items.At(i));
    }

    void Dispose() override {
        for (auto& [item, view] : _spawnedItems)
            if (auto* alive = view.Get()) alive->Dispose();
        if (auto* timer = _bottomTimer.Get()) timer->Dispose();
        _disposableList.Dispose();
    }

    // The item views, in the section's order.
    std::vector<AbstractShopItem*> Views() const {
        std::vector<AbstractShopItem*> views;
        for (const auto& [item, view] : _spawnedItems)
            if (auto* alive = view.Get()) views.push_back(alive);
        return views;
    }

protected:
    void OnDestroy() override { Dispose(); }

    // Disposed, out of the layout at once, destroyed at the end of the frame.
    static void Destroy(const Platform::Engine::WeakRef<AbstractShopItem>& view) {
        auto* alive = view.Get();
        if (!alive) return;
        alive->Dispose();
        alive->Owner().SetActive(false);
        alive->Owner().Destroy();
    }

    Platform::Engine::WeakRef<Platform::Ui::Text> _header;
    Platform::Engine::WeakRef<Platform::Ui::Text> _bottomText;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _itemsContainer;
    Platform::Engine::WeakRef<Views::Elements::TimerView> _bottomTimer;
    ItemTemplate _shopItem;
    std::vector<std::pair<std::shared_ptr<T>, Platform::Engine::WeakRef<AbstractShopItem>>> _spawnedItems;
    const IStoreCategoryData<T>* _data = nullptr;
    Platform::Rx::DisposableList _disposableList;
};

class ResearchersCategory final : public BaseShopCategory<IResearcherStoreItemData> {
public:
    using BaseShopCategory::BaseShopCategory;
};

// The free chest's one view, re-bound to each new item data.
class FreeGachaCategory final : public BaseShopCategory<IFreeGachaStoreItemData> {
public:
    using BaseShopCategory::BaseShopCategory;

    void AddItem(const std::shared_ptr<IFreeGachaStoreItemData>& item) override {
        auto* view = _spawnedItems.empty() ? nullptr : _spawnedItems.front().second.Get();
        if (!view) {
            BaseShopCategory::AddItem(item);
            return;
        }
        view->Dispose();
        view->Init(item);
    }
    void RemoveItem(const std::shared_ptr<IFreeGachaStoreItemData>&) override {}
};

class GachasCategory final : public BaseShopCategory<IStaticStoreItemData> {
public:
    using BaseShopCategory::BaseShopCategory;
};

class CrystalsCategory final : public BaseShopCategory<IStaticStoreItemData> {
public:
    using BaseShopCategory::BaseShopCategory;
};

class ManaCategory final : public BaseShopCategory<IStaticStoreItemData> {
public:
    using BaseShopCategory::BaseShopCategory;
};

class TimeWrapCategory final : public BaseShopCategory<ITimeWrapStoreItemData> {
public:
    using BaseShopCategory::BaseShopCategory;
};

class OffersList final : public Platform::Engine::Component {
public:
    using OfferDataPtr = std::shared_ptr<Models::Offers::IOfferData>;
    using OfferList = Platform::Rx::IReadOnlyReactiveCollection<OfferDataPtr>;

    explicit OffersList(Platform::Ui::RectTransform& container) : _container(&container) {}

    void Init(const OfferList& offers);
    void AddOffer(const OfferDataPtr& data);
    void RemoveOffer(const OfferDataPtr& data);
    std::size_t PanelCount() const { return _cache.size(); }

protected:
    void OnDestroy() override;

private:
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _container;
    std::vector<std::pair<OfferDataPtr, Platform::Engine::WeakRef<Offers::OfferView>>> _cache;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::Shop
