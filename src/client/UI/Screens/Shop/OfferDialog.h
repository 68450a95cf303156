#pragma once

// An earlier generation of the offer dialog, which nothing builds data for:
//   OfferDialog::IOfferData / OfferData: one offer of the previous generation's offer models: its
//   id, sprites, name (the locale of its title), discount, price text, items, end time, whether
//   the button is locked, and the purchase.
//   OfferDialog::IOfferItemData / OfferItemData: one item amount of an offer: the item's title
//   colour (white when it has none or it cannot be read, logged), icon, name (the locale of its
//   title), the amount's plain text and the amount.
//   OfferDialog::OfferView: the panel: shows the first min(items, slots) of its OfferItem slots.
//   OfferDialog::OfferItem: one item: back in the item's colour darkened, icon, name; the amount
//   block hides whenever the amount is set.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BigNumbers/BigDouble.h"
#include "Logic/Game/ItemAmount.h"
#include "Logic/Models/Game/Items/Item.h"
#include "Logic/Models/Game/Offers/OfferModels.h"
#include "UI/Text/ILocale.h"
#include "UI/Views/Elements/TimerView.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"
#include "time/DateTime.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace UI::Screens::Shop::OfferDialog {

// The item's title colour; white when it has none or it cannot be read (logged).
Platform::Ui::Color TitleColorOf(const Logic::Models::Game::Items::Item& item);

template <typename T>
using ReadOnly = Platform::Rx::IReadOnlyReactiveProperty<T>;

class IOfferItemData : public Platform::Rx::IDisposable {
public:
    virtual Platform::Ui::Color Color() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual const ReadOnly<std::string>& Name() const = 0;
    virtual const ReadOnly<std::string>& Discription() const = 0;
    virtual const ReadOnly<Scripts::Utils::MathUtils::BigDouble>& Amount() const = 0;
};

class OfferItemData final : public IOfferItemData {
public:
    explicit OfferItemData(const Logic::Game::ItemAmount& amount);
    ~OfferItemData() override { Dispose(); }

    Platform::Ui::Color Color() const override { return _color; }
    const std::string& Icon() const override { return _icon; }
    const ReadOnly<std::string>& Name() const override { return _name ? _name->Locale() : _noName; }
    const ReadOnly<std::string>& Discription() const override { return _discription; }
    const ReadOnly<Scripts::Utils::MathUtils::BigDouble>& Amount() const override { return _amount; }
    void Dispose() override;

private:
    Platform::Ui::Color _color = Platform::Ui::Color::White();
    std::string _icon;
    std::shared_ptr<Text::ILocale> _name;
    Platform::Rx::ReactiveProperty<std::string> _noName{std::string()};
    Platform::Rx::ReactiveProperty<std::string> _discription{std::string()};
    Platform::Rx::ReactiveProperty<Scripts::Utils::MathUtils::BigDouble> _amount;
};

class IOfferData : public Platform::Rx::IDisposable {
public:
    virtual const std::string& Id() const = 0;
    virtual const std::string& Back() const = 0;
    virtual const std::string& Frame() const = 0;
    virtual const ReadOnly<std::string>& Name() const = 0;
    virtual const ReadOnly<std::string>& Discount() const = 0;
    virtual const ReadOnly<std::string>& Price() const = 0;
    virtual const std::vector<std::shared_ptr<IOfferItemData>>& Items() const = 0;
    virtual const ReadOnly<std::optional<Platform::DateTime>>& EndTime() const = 0;
    virtual const ReadOnly<bool>& IsBtnLocked() const = 0;
    virtual void Purchase() = 0;
};

class OfferData final : public IOfferData {
public:
    // The content is read from the model at once; an unreadable content is an
    // InvalidOperationError (BaseOfferModel::Content).
    OfferData(const Logic::Models::Game::Offers::BaseOfferModel& model, std::string price,
              std::optional<Platform::DateTime> endTime, std::function<void()> purchase);
    ~OfferData() override { Dispose(); }

    const std::string& Id() const override { return _id; }
    const std::string& Back() const override { return _back; }
    const std::string& Frame() const override { return _frame; }
    const ReadOnly<std::string>& Name() const override { return _name->Locale(); }
    const ReadOnly<std::string>& Discount() const override { return _discount; }
    const ReadOnly<std::string>& Price() const override { return _price; }
    const std::vector<std::shared_ptr<IOfferItemData>>& Items() const override { return _items; }
    const ReadOnly<std::optional<Platform::DateTime>>& EndTime() const override { return _endTime; }
    const ReadOnly<bool>& IsBtnLocked() const override { return _isBtnLocked; }
    void Purchase() override {
        if (_purchase) _purchase();
    }
    void SetLockedStatus(bool locked) { _isBtnLocked.Set(locked); }
    void Dispose() override;

private:
    std::string _id, _back, _frame;
    std::shared_ptr<Text::ILocale> _name;
    Platform::Rx::ReactiveProperty<std::string> _discount, _price;
    std::vector<std::shared_ptr<IOfferItemData>> _items;
    Platform::Rx::ReactiveProperty<std::optional<Platform::DateTime>> _endTime;
    Platform::Rx::ReactiveProperty<bool> _isBtnLocked{false};
    std::function<void()> _purchase;
};

class OfferItem final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::Ui::Image& Back;
        Platform::Ui::Image& Icon;
        Platform::Ui::Text& LblName;
        Platform::Ui::Text& LblDescription;
        Platform::Ui::Text& Amount;
        Platform::Engine::GameObject& AmountContainer;
    };
    explicit OfferItem(const Parts& parts);

    void Init(const IOfferItemData& item);
    void Dispose();

protected:
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _back;
    Platform::Engine::WeakRef<Platform::Ui::Image> _icon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblName;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblDescription;
    Platform::Engine::WeakRef<Platform::Ui::Text> _amount;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _amountContainer;
    Platform::Rx::DisposableList _disposableList;
};

class OfferView final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::Ui::Image& Frame;
        Platform::Ui::Image& Back;
        Platform::Ui::Text& LblName;
        Platform::Ui::Text& LblPrice;
        Platform::Ui::Text& LblDiscount;
        Views::Elements::TimerView& TimeLeft;
        Platform::Engine::GameObject& DiscountBlock;
        Platform::Ui::Button& BtnPurchase;
        std::vector<OfferItem*> ContentItems;
    };
    explicit OfferView(const Parts& parts);

    void Init(IOfferData& data);
    void Dispose();

protected:
    void OnDestroy() override;

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _frame;
    Platform::Engine::WeakRef<Platform::Ui::Image> _back;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblName;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblPrice;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblDiscount;
    Platform::Engine::WeakRef<Views::Elements::TimerView> _timeLeft;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _discountBlock;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnPurchase;
    std::vector<Platform::Engine::WeakRef<OfferItem>> _contentItems;
    Platform::Rx::DisposableList _disposableList;
    Platform::Rx::Subscription _click;
    std::function<void()> _purhcaseClick;
};

}  // namespace UI::Screens::Shop::OfferDialog
