#pragma once

// The item views of the shop's sections, one kind per section; a section makes one view per item
// data and calls Init with it, and Dispose before it destroys or re-binds the view.
//   AbstractShopItem: Init with any item data; GenericShopItem<T> refuses another kind with an
//     InvalidCastError and passes an absent data as absent.
//   CommonShopItemView: name, description, icon, price button. A pack whose first reward is a
//     resource shows its amount as name and description ("1,500"); others their store name.
//   CrystalsItem, ManaItem, Items::GachaItem (the chest's own icon), TimeWrapItem (held count,
//     use button, tutorial id "shop_timewrap_<store item id>"), FreeChestItem (countdown while
//     locked, ready count, the chest picture buys as the price button does), ResearcherItem (the
//     researcher's card, "x<cards>", the bought mark in place of the price).
// Each view keeps its item data until Dispose, so the price button's data outlives its binding.

#include <memory>
#include <string>

#include "UI/Screens/Shop/IStoreItemData.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "UI/Views/Elements/NotificationCountView.h"
#include "UI/Views/Elements/ShopPurchaseButton.h"
#include "UI/Views/Elements/TimerView.h"
#include "UI/Views/ManagerCardView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "errors/Error.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace Tutorial {
class RuleUiIdFiller;
}

namespace UI::Screens::Shop {

class AbstractShopItem : public Platform::Engine::Component, public Platform::Rx::IDisposable {
public:
    virtual void Init(const std::shared_ptr<IStoreItemData>& data) = 0;

protected:
    void OnDestroy() override { Dispose(); }
};

template <typename T>
class GenericShopItem : public AbstractShopItem {
public:
    void Init(const std::shared_ptr<IStoreItemData>& data) final {
        if (!data) {
            OnInit(nullptr);
            return;
        }
        auto typed = std::dynamic_pointer_cast<T>(data);
        if (!typed)
            throw Platform::InvalidCastError("The shop item view '" + Owner().Name() + "' cannot show this kind of item data");
        OnInit(typed);
    }

protected:
    virtual void OnInit(const std::shared_ptr<T>& data) = 0;
};

class CommonShopItemView final : public Platform::Engine::Component, public Platform::Rx::IDisposable {
public:
    CommonShopItemView(Platform::Ui::Text& name, Platform::Ui::Text& description, Platform::Ui::Image* icon,
                       Views::Elements::ShopPurchaseButton& purchaseButton);

    void Init(const IStoreItemData& data);
    void Dispose() override;
    Platform::Ui::Text* Description() const { return _description.Get(); }

    // Builds a card (panel, icon, name, description, price button) on `root`; without an icon
    // the name sits at the top.
    static CommonShopItemView& Build(Platform::Ui::RectTransform& root, bool withIcon = true);

protected:
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Text> _name;
    Platform::Engine::WeakRef<Platform::Ui::Text> _description;
    Platform::Engine::WeakRef<Platform::Ui::Image> _icon;
    Platform::Engine::WeakRef<Views::Elements::ShopPurchaseButton> _purchaseButton;
    Platform::Rx::DisposableList _bindings;
};

// A gem pack; the sale badge is the template's.
class CrystalsItem final : public GenericShopItem<IStaticStoreItemData> {
public:
    explicit CrystalsItem(CommonShopItemView& itemView) : _itemView(&itemView) {}
    void Dispose() override;
    static CrystalsItem& Build(Platform::Ui::RectTransform& root);

protected:
    void OnInit(const std::shared_ptr<IStaticStoreItemData>& data) override;

private:
    Platform::Engine::WeakRef<CommonShopItemView> _itemView;
    std::shared_ptr<IStaticStoreItemData> _data;
};

// A soft-currency pack.
class ManaItem final : public GenericShopItem<IStaticStoreItemData> {
public:
    explicit ManaItem(CommonShopItemView& itemView) : _itemView(&itemView) {}
    void Dispose() override;
    static ManaItem& Build(Platform::Ui::RectTransform& root);

protected:
    void OnInit(const std::shared_ptr<IStaticStoreItemData>& data) override;

private:
    Platform::Engine::WeakRef<CommonShopItemView> _itemView;
    std::shared_ptr<IStaticStoreItemData> _data;
};

namespace Items {

// A paid chest: its name and the chest's own icon; the lock cover shows while the item has a timer
// with a value (none in the shop).
class GachaItem final : public GenericShopItem<IStaticStoreItemData> {
public:
    GachaItem(CommonShopItemView& commonItemView, Platform::Ui::Image* gachaIcon, Platform::Engine::GameObject& inactiveBtn);
    void Dispose() override;
    static GachaItem& Build(Platform::Ui::RectTransform& root);

protected:
    void OnInit(const std::shared_ptr<IStaticStoreItemData>& data) override;

private:
    Platform::Engine::WeakRef<CommonShopItemView> _commonItemView;
    Platform::Engine::WeakRef<Platform::Ui::Image> _gachaIcon;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _inactiveBtn;
    std::shared_ptr<IStaticStoreItemData> _data;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace Items

class TimeWrapItem final : public GenericShopItem<ITimeWrapStoreItemData> {
public:
    // The held-count looks.
    static constexpr int NoneHeld = 0;
    static constexpr int Held = 1;
    static constexpr const char* UseKey = "timewrap.use";

    struct Parts {
        CommonShopItemView& CommonShopItem;
        Platform::Ui::Text& LblUse;
        Views::Elements::AbstractStateView& AmountState;
        Platform::Ui::Button& BtnUse;
        Tutorial::RuleUiIdFiller& IdFiller;
    };
    explicit TimeWrapItem(const Parts& parts);
    void Dispose() override;
    static TimeWrapItem& Build(Platform::Ui::RectTransform& root);

protected:
    void OnInit(const std::shared_ptr<ITimeWrapStoreItemData>& data) override;

private:
    Platform::Engine::WeakRef<CommonShopItemView> _commonShopItem;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblUse;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _amountState;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnUse;
    Platform::Engine::WeakRef<Tutorial::RuleUiIdFiller> _idFiller;
    std::shared_ptr<ITimeWrapStoreItemData> _data;
    Platform::Rx::DisposableList _disposableList;
};

class FreeChestItem final : public GenericShopItem<IFreeGachaStoreItemData> {
public:
    struct Parts {
        Views::Elements::TimerView& Timer;
        Platform::Ui::Image* Icon;
        Platform::Ui::Button& ChestButton;
        Platform::Engine::GameObject& InactiveBtn;
        Platform::Engine::GameObject& DescLabel;
        Views::Elements::ShopPurchaseButton& PurchaseButton;
        Views::Elements::NotificationCountView& Notification;
    };
    explicit FreeChestItem(const Parts& parts);
    void Dispose() override;
    static FreeChestItem& Build(Platform::Ui::RectTransform& root);

protected:
    void OnInit(const std::shared_ptr<IFreeGachaStoreItemData>& data) override;

private:
    Platform::Engine::WeakRef<Views::Elements::TimerView> _timer;
    Platform::Engine::WeakRef<Platform::Ui::Image> _icon;
    Platform::Engine::WeakRef<Platform::Ui::Button> _chestButton;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _inactiveBtn;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _descLabel;
    Platform::Engine::WeakRef<Views::Elements::ShopPurchaseButton> _purchaseButton;
    Platform::Engine::WeakRef<Views::Elements::NotificationCountView> _notification;
    std::shared_ptr<IFreeGachaStoreItemData> _data;
    Platform::Rx::DisposableList _disposableList;
};

class ResearcherItem final : public GenericShopItem<IResearcherStoreItemData> {
public:
    struct Parts {
        Views::ManagerCardView& CardView;
        Platform::Engine::GameObject& Owned;
        Platform::Ui::Text& Amount;
        Views::Elements::ShopPurchaseButton& PurchaseButton;
    };
    explicit ResearcherItem(const Parts& parts);
    void Dispose() override;
    static ResearcherItem& Build(Platform::Ui::RectTransform& root);

protected:
    void OnInit(const std::shared_ptr<IResearcherStoreItemData>& data) override;

private:
    Platform::Engine::WeakRef<Views::ManagerCardView> _cardView;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _owned;
    Platform::Engine::WeakRef<Platform::Ui::Text> _amount;
    Platform::Engine::WeakRef<Views::Elements::ShopPurchaseButton> _purchaseButton;
    std::shared_ptr<IResearcherStoreItemData> _data;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::Shop
