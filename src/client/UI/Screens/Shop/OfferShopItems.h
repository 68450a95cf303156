#pragma once

// The views of an earlier offer section of the shop, which nothing binds:
//   Items::BaseOfferItem and its kinds: one reward of an offer (name "store.<id>.name", the
//   amount's text, the item's icon); ChestOfferItem adds an info button (the chest info action),
//   Items::ManagerOfferItem shows the researcher card with its info button, and
//   Items::ResourceOfferItem takes both sprites from the offer icon table (none: both cleared).
//   OfferContent: one hand-made layout, a slot view per reward in reward order. A reward past the
//   layout's slots is left out with an engine-log error.
//   OfferShopItem: an offer panel: header, profit, countdown, price button and the layout its
//   reward mix picks (ChooseLayout); any other mix shows none.
//   OfferShopScreen: one slot of the section, holding a panel.
//   OfferCategory: the section: each offer takes the first slot not open; with every slot open
//   the first slot is released and taken over.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Balance/Rewards/RewardData.h"
#include "UI/Models/Managers/IManagerCardData.h"
#include "UI/Screens/Shop/OfferStoreData.h"
#include "UI/Screens/Shop/ShopCategories.h"
#include "UI/Screens/Shop/ShopItems.h"
#include "UI/Text/ILocale.h"
#include "UI/Views/Elements/ShopPurchaseButton.h"
#include "UI/Views/Elements/TimerView.h"
#include "UI/Views/OfferCardView.h"
#include "VisualHelper/OfferResourcesIcons.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace UI::Screens::Shop {

namespace Items {

class BaseOfferItem : public Platform::Engine::Component {
public:
    using GachaInfo = IOfferStoreItemData::GachaInfo;
    using ManagerInfo = IOfferStoreItemData::ManagerInfo;

    // `valueText` may be empty.
    BaseOfferItem(Platform::Ui::Image& itemImage, Platform::Ui::Text& nameText, Platform::Ui::Text* valueText)
        : _itemImage(&itemImage), _nameText(&nameText), _valueText(valueText) {}

    virtual void Init(const Balance::Rewards::RewardData& offer, const std::shared_ptr<Models::Managers::IManagerCardData>& cardData,
                      const GachaInfo& onOfferGachaInfo, const ManagerInfo& onManagerInfo);
    void Dispose();

protected:
    void OnDestroy() override { Dispose(); }
    void BindName(const Balance::Rewards::RewardData& offer);

    Platform::Engine::WeakRef<Platform::Ui::Image> _itemImage;
    Platform::Engine::WeakRef<Platform::Ui::Text> _nameText;
    Platform::Engine::WeakRef<Platform::Ui::Text> _valueText;
    std::shared_ptr<Text::ILocale> _name;
    Platform::Rx::DisposableList _disposableList;
};

class ChestOfferItem final : public BaseOfferItem {
public:
    ChestOfferItem(Platform::Ui::Image& itemImage, Platform::Ui::Text& nameText, Platform::Ui::Text* valueText,
                   Platform::Ui::Button& infoButton)
        : BaseOfferItem(itemImage, nameText, valueText), _infoButton(&infoButton) {}

    void Init(const Balance::Rewards::RewardData& offer, const std::shared_ptr<Models::Managers::IManagerCardData>& cardData,
              const GachaInfo& onOfferGachaInfo, const ManagerInfo& onManagerInfo) override;

private:
    Platform::Engine::WeakRef<Platform::Ui::Button> _infoButton;
};

class ManagerOfferItem final : public BaseOfferItem {
public:
    ManagerOfferItem(Platform::Ui::Image& itemImage, Platform::Ui::Text& nameText, Views::OfferCardView& cardView,
                     Platform::Ui::Button& infoButton)
        : BaseOfferItem(itemImage, nameText, nullptr), _cardView(&cardView), _infoButton(&infoButton) {}

    void Init(const Balance::Rewards::RewardData& offer, const std::shared_ptr<Models::Managers::IManagerCardData>& cardData,
              const GachaInfo& onOfferGachaInfo, const ManagerInfo& onManagerInfo) override;

private:
    Platform::Engine::WeakRef<Views::OfferCardView> _cardView;
    Platform::Engine::WeakRef<Platform::Ui::Button> _infoButton;
};

class ResourceOfferItem final : public BaseOfferItem {
public:
    // An empty table counts as one without entries.
    ResourceOfferItem(Platform::Ui::Image& itemImage, Platform::Ui::Text& nameText, Platform::Ui::Text& valueText,
                      Platform::Ui::Image& backgroundImage, std::shared_ptr<const Icons::OfferResourcesIcons> offerSprites)
        : BaseOfferItem(itemImage, nameText, &valueText), _backgroundImage(&backgroundImage), _offerSprites(std::move(offerSprites)) {}

    void Init(const Balance::Rewards::RewardData& offer, const std::shared_ptr<Models::Managers::IManagerCardData>& cardData,
              const GachaInfo& onOfferGachaInfo, const ManagerInfo& onManagerInfo) override;

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _backgroundImage;
    std::shared_ptr<const Icons::OfferResourcesIcons> _offerSprites;
};

}  // namespace Items

class OfferContent final : public Platform::Engine::Component {
public:
    explicit OfferContent(std::vector<Items::BaseOfferItem*> offerItems);

    void Init(const IOfferStoreItemData& data);
    std::size_t Slots() const { return _offerItems.size(); }

private:
    std::vector<Platform::Engine::WeakRef<Items::BaseOfferItem>> _offerItems;
};

class OfferShopItem final : public GenericShopItem<IOfferStoreItemData> {
public:
    // The nine layouts, in the order of Parts::Contents.
    enum class Layout {
        OneResource, TwoResource, ThreeResource, OneChest, TwoChest, ChestResource, ChestTwoResource, ChestThreeResource,
        ManagerResource
    };
    static constexpr std::size_t LayoutCount = 9;

    struct Parts {
        Platform::Ui::Text& HeaderText;
        Platform::Ui::Text& ProfitText;
        Views::Elements::TimerView& TimerView;
        Views::Elements::ShopPurchaseButton& PurchaseButton;
        std::array<OfferContent*, LayoutCount> Contents;
    };

    explicit OfferShopItem(const Parts& parts);

    // The layout of a reward mix, by its researchers, chests and resources (resources and
    // experiments); other kinds do not count. Empty: no layout fits.
    static std::optional<Layout> ChooseLayout(const std::vector<Balance::Rewards::RewardData>& rewards);

    void Dispose() override;

protected:
    void OnInit(const std::shared_ptr<IOfferStoreItemData>& data) override;

private:
    Platform::Engine::WeakRef<Platform::Ui::Text> _headerText;
    Platform::Engine::WeakRef<Platform::Ui::Text> _profitText;
    Platform::Engine::WeakRef<Views::Elements::TimerView> _timerView;
    Platform::Engine::WeakRef<Views::Elements::ShopPurchaseButton> _purchaseButton;
    std::array<Platform::Engine::WeakRef<OfferContent>, LayoutCount> _offerContents;
    std::shared_ptr<Text::ILocale> _profit;
    std::shared_ptr<Text::ILocale> _header;
    std::shared_ptr<IOfferStoreItemData> _data;
    Platform::Rx::DisposableList _disposableList;
};

class OfferShopScreen final : public Platform::Engine::Component {
public:
    explicit OfferShopScreen(OfferShopItem& offerShopItem) : _offerShopItem(&offerShopItem) {}

    bool IsOpened() const { return _isOpened; }
    void Init(const std::shared_ptr<IOfferStoreItemData>& item);
    void Remove();
    // Releases the panel's binding (before the slot is taken over).
    void Release();

private:
    Platform::Engine::WeakRef<OfferShopItem> _offerShopItem;
    bool _isOpened = false;
};

class OfferCategory final : public BaseShopCategory<IOfferStoreItemData> {
public:
    OfferCategory(Platform::Ui::RectTransform& container, std::vector<OfferShopScreen*> offerShopScreens);

    // No data: nothing changes (the section keeps its visibility).
    void Init(const IStoreCategoryData<IOfferStoreItemData>* data) override;
    void AddItem(const std::shared_ptr<IOfferStoreItemData>& item) override;
    void RemoveItem(const std::shared_ptr<IOfferStoreItemData>& item) override;
    void CreateItems(const IStoreCategoryData<IOfferStoreItemData>::ItemList& items) override;

    // The slot showing the item; empty when none does.
    OfferShopScreen* SlotOf(const std::shared_ptr<IOfferStoreItemData>& item) const;

private:
    std::vector<Platform::Engine::WeakRef<OfferShopScreen>> _offerShopScreens;
    std::vector<std::pair<std::shared_ptr<IOfferStoreItemData>, std::size_t>> _offers;  // item, slot index
};

}  // namespace UI::Screens::Shop
