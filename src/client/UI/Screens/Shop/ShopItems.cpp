/*
 * Builds the shop's item cards and binds them to item data. A static Build lays out a card's nodes
 * and adds the view component that remembers them; OnInit then fills those nodes and subscribes to
 * the values that change, and Dispose ends the subscriptions and lets go of the data. Packs,
 * chests and time skips delegate the name, description and price button to CommonShopItemView,
 * while the free chest and the researcher deal wire up their own parts. Nodes are fetched through
 * Get() and checked at the time of use, so one that is gone is skipped.
 */
#include "UI/Screens/Shop/ShopItems.h"

#include "Game/Assets/IconsManager.h"
#include "Localization/LText.h"
#include "Tutorial/RuleUiIdFiller.h"
#include "Tutorial/TutorialUiIds.h"
#include "UI/Screens/Shop/ShopStyle.h"
#include "UI/Text/Formatter.h"
#include "UI/Text/LocaleKeyExt.h"
#include "UI/Views/Elements/StateObjectView.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"
#include "text/Format.h"
#include "ui/Builders.h"
#include "ui/LayoutElement.h"

namespace UI::Screens::Shop {

using Platform::Ui::Padding;
using Platform::Ui::RectTransform;
using Style = ShopStyle;

namespace {

void SetActive(Platform::Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetSprite(Platform::Ui::Image* image, const Game::Assets::IconsManager::Sprite& sprite) {
    if (!image) return;
    // An item without a sprite hides the image, so a view that is bound again does not keep
    // showing the previous item's picture.
    image->Owner().SetActive(sprite.has_value());
    if (sprite) image->SetSprite(*sprite);
}

// The price button at the bottom of a card.
Views::Elements::ShopPurchaseButton& PriceButton(RectTransform& parent, float bottom = Style::Margin) {
    auto& node = Platform::Ui::Child("Purchase", parent).Pin({0.5f, 0.0f}, {0.0f, bottom}, Style::PriceButton);
    return Views::Elements::ShopPurchaseButton::Build(node, {Style::Green, Style::Blue, Style::Yellow, Style::Red}, Style::Price,
                                                      Style::PriceIcon);
}

RectTransform& CardPanel(RectTransform& root, Platform::Ui::Vector2 size) {
    // The size must be set before the contents are built, since CommonShopItemView::Build derives
    // its label widths from the root's SizeDelta.
    root.SetSizeDelta(size);
    root.Add<Platform::Ui::Image>("dialog_panel").SetColor(Style::Card).SetRaycastTarget(false);
    return root;
}

Platform::Ui::Text& KeyLabel(const char* name, RectTransform& parent, const Platform::Ui::LabelStyle& style, const char* key) {
    auto& label = Platform::Ui::Label(name, parent, style);
    label.Owner().AddComponent<Localization::LText>(key);
    return label;
}

// A badge with a fixed text at the top of a card, and the card's icon made smaller beneath it so
// that the badge covers none of it.
void TopBadge(const char* name, RectTransform& card, RectTransform& icon, Platform::Ui::Color color, const char* key) {
    auto& badge = Platform::Ui::Child(name, card).Pin({0.5f, 1.0f}, {0.0f, -Style::BadgeTop}, Style::TopBadgeSize);
    badge.Add<Platform::Ui::Image>("button").SetColor(color).SetRaycastTarget(false);
    KeyLabel("Label", badge, Style::BadgeLabel, key).Node().Stretch(Padding::Horizontal(12.0f));
    const float below = Style::Margin + Style::PackIcon;  // where the full-size icon ends
    // Keeps the icon's bottom edge where it was and shrinks it from the top. If Margin were 20,
    // PackIcon 200 and BadgedIcon 150, below would be 220, the icon would start 70 down and still
    // end at 220, so the name under it need not move.
    icon.Pin({0.5f, 1.0f}, {0.0f, -(below - Style::BadgedIcon)}, {Style::BadgedIcon, Style::BadgedIcon});
}

}  // namespace

// ---- CommonShopItemView

CommonShopItemView::CommonShopItemView(Platform::Ui::Text& name, Platform::Ui::Text& description, Platform::Ui::Image* icon,
                                       Views::Elements::ShopPurchaseButton& purchaseButton)
    : _name(&name), _description(&description), _icon(icon), _purchaseButton(&purchaseButton) {}

void CommonShopItemView::Init(const IStoreItemData& data) {
    // Ends the previous item's text binding first; otherwise it could still write into the name
    // label after the new item is shown.
    _bindings.Dispose();
    const auto& rewards = data.Rewards();
    auto* name = _name.Get();
    // The first reward alone decides the layout: for resources, its formatted amount goes into
    // both labels and the item's name is not used. Other items get their localized name and leave
    // the description as it is, which lets GachaItem keep a fixed text there.
    if (!rewards.empty() && rewards.front().Reward == Balance::Rewards::RewardType::Resources) {
        const std::string amount = Text::Formatter::Format(rewards.front().Value, 4);
        if (name) name->SetString(amount);
        if (auto* description = _description.Get()) description->SetString(amount);
    } else if (auto locale = data.Name(); locale && name) {
        // KeepLocale puts the text object in _bindings, so it lives as long as the binding that
        // reads it and both go together in Dispose.
        _bindings += Util::ObservableExtension::BindText(Views::KeepLocale(_bindings, std::move(locale)), *name);
    }
    // Cards built with withIcon false have no icon here, and their owner sets its own picture.
    if (auto* icon = _icon.Get()) SetSprite(icon, Game::Assets::IconsManager::GetIcon(data.InternalId()));
    if (auto* button = _purchaseButton.Get()) button->Init(data.PurchaseBtnData());
}

void CommonShopItemView::Dispose() {
    _bindings.Dispose();
    if (auto* button = _purchaseButton.Get()) button->Dispose();
}

CommonShopItemView& CommonShopItemView::Build(RectTransform& root, bool withIcon) {
    Platform::Ui::Image* icon = nullptr;
    // Running distance from the top edge. With an icon it grows by the icon's height and a gap of
    // 10, so the name moves down; without one the name starts at the margin.
    float top = Style::Margin;
    if (withIcon) {
        icon = &Platform::Ui::Icon("Icon", root, "");
        icon->Node().Pin({0.5f, 1.0f}, {0.0f, -top}, {Style::PackIcon, Style::PackIcon});
        icon->SetRaycastTarget(false);
        top += Style::PackIcon + 10.0f;
    }
    auto& name = Platform::Ui::Label("Name", root, Style::Name);
    name.Node().Pin({0.5f, 1.0f}, {0.0f, -top}, {root.SizeDelta().X - 2 * Style::Margin, 60.0f});
    auto& description = Platform::Ui::Label("Description", root, Style::Description);
    // The name is 60 high and the description starts 64 below the name's top, which leaves a gap
    // of 4 between them.
    description.Node().Pin({0.5f, 1.0f}, {0.0f, -top - 64.0f}, {root.SizeDelta().X - 2 * Style::Margin, 80.0f});
    auto& button = PriceButton(root);
    return root.Owner().AddComponent<CommonShopItemView>(name, description, icon, button);
}

// ---- Packs

void CrystalsItem::OnInit(const std::shared_ptr<IStaticStoreItemData>& data) {
    // The shared pointer keeps the item data alive while the card shows it; null data leaves the
    // common view untouched.
    _data = data;
    if (auto* view = _itemView.Get(); view && data) view->Init(*data);
}

void CrystalsItem::Dispose() {
    if (auto* view = _itemView.Get()) view->Dispose();
    _data.reset();
}

CrystalsItem& CrystalsItem::Build(RectTransform& root) {
    // Build's default icon matters here: the badge step finds that node by the name "Icon" and
    // dereferences the result, so a rename or an icon-less build would break it.
    auto& view = CommonShopItemView::Build(CardPanel(root, Style::PackCell));
    // The sale badge: the card's own, the same on every pack.
    TopBadge("Sale", root, *RectTransform::Of(*root.Owner().FindChild("Icon")), Style::Sale, "shop.crystals.sale");
    return root.Add<CrystalsItem>(view);
}

void ManaItem::OnInit(const std::shared_ptr<IStaticStoreItemData>& data) {
    _data = data;
    if (auto* view = _itemView.Get(); view && data) view->Init(*data);
}

void ManaItem::Dispose() {
    if (auto* view = _itemView.Get()) view->Dispose();
    _data.reset();
}

ManaItem& ManaItem::Build(RectTransform& root) {
    // No badge is added to this pack, so the icon stays at the full PackIcon size.
    auto& view = CommonShopItemView::Build(CardPanel(root, Style::PackCell));
    return root.Add<ManaItem>(view);
}

namespace Items {

GachaItem::GachaItem(CommonShopItemView& commonItemView, Platform::Ui::Image* gachaIcon, Platform::Engine::GameObject& inactiveBtn)
    : _commonItemView(&commonItemView), _gachaIcon(gachaIcon), _inactiveBtn(&inactiveBtn) {}

void GachaItem::OnInit(const std::shared_ptr<IStaticStoreItemData>& data) {
    _data = data;
    if (!data) return;
    if (auto* view = _commonItemView.Get()) view->Init(*data);
    // The timer is optional. While it holds a remaining time the dimming overlay is shown, and an
    // empty value hides it again.
    if (const auto* timer = data->Timer())
        _disposableList += timer->Subscribe(
            [this](const std::optional<TypedEntities::TimeStamp>& left) { SetActive(_inactiveBtn.Get(), left.has_value()); });
    // The chest picture comes from the first reward's id, not from the item's InternalId as in the
    // common view. An item without rewards leaves the picture unchanged.
    if (auto* icon = _gachaIcon.Get(); icon && !data->Rewards().empty())
        SetSprite(icon, Game::Assets::IconsManager::GetIcon(TypedEntities::ItemId(data->Rewards().front().RewardId)));
}

void GachaItem::Dispose() {
    // The timer handler uses this card's overlay, so it is ended before the view and the data are
    // released.
    _disposableList.Dispose();
    if (auto* view = _commonItemView.Get()) view->Dispose();
    _data.reset();
}

GachaItem& GachaItem::Build(RectTransform& root) {
    CardPanel(root, Style::PackCell);
    auto& icon = Platform::Ui::Icon("ChestIcon", root, "");
    icon.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::Margin}, {Style::PackIcon, Style::PackIcon});
    icon.SetRaycastTarget(false);
    auto& body = Platform::Ui::Child("Body", root).Stretch(Padding::Top(Style::PackIcon + 10.0f));
    // CommonShopItemView::Build computes label widths from SizeDelta, so the body gets a real size
    // for the duration of that call. The Stretch after it restores the layout that follows the
    // card.
    body.SetSizeDelta({Style::PackCell.X, Style::PackCell.Y - Style::PackIcon - 10.0f});
    auto& view = CommonShopItemView::Build(body, false);
    body.Stretch(Padding::Top(Style::PackIcon + 10.0f));
    // The description a chest's name leaves alone, and the rarity badge: fixed texts, since every
    // chest may hold cards of every rarity.
    view.Description()->Owner().AddComponent<Localization::LText>("shop.chest.desc");
    TopBadge("Rarity", root, icon.Node(), Style::Rarity, "shop.chest.rarity");
    // Added after the rest and stretched over the whole card, so that it covers the picture, texts
    // and price button together. It stays hidden until the timer subscription in OnInit turns it
    // on.
    auto& inactive = Platform::Ui::Child("Inactive", root).Stretch();
    inactive.Add<Platform::Ui::Image>("dialog_panel").SetColor(Style::Dim);
    inactive.Owner().SetActive(false);
    return root.Add<GachaItem>(view, &icon, inactive.Owner());
}

}  // namespace Items

// ---- Time skips

TimeWrapItem::TimeWrapItem(const Parts& parts)
    : _commonShopItem(&parts.CommonShopItem),
      _lblUse(&parts.LblUse),
      _amountState(&parts.AmountState),
      _btnUse(&parts.BtnUse),
      _idFiller(&parts.IdFiller) {}

void TimeWrapItem::Dispose() {
    _disposableList.Dispose();
    if (auto* view = _commonShopItem.Get()) view->Dispose();
    _data.reset();
}

void TimeWrapItem::OnInit(const std::shared_ptr<ITimeWrapStoreItemData>& data) {
    // Makes a repeated Init on the same view possible: without it, the subscriptions and click
    // handler of the earlier item would pile up beside the new ones. It also clears _data, so the
    // new pointer is stored afterwards.
    Dispose();
    _data = data;
    if (!data) return;
    if (auto* filler = _idFiller.Get()) filler->FillId(data->Id().ToString());
    if (auto* label = _lblUse.Get()) {
        auto& use = Views::KeepLocale(_disposableList, Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(UseKey)));
        // Parameter "0" follows the stored amount and is bound before the text reaches the label,
        // so the label does not start with an unfilled parameter.
        use.BindReactiveParam<std::int32_t>("0", data->StoredAmount());
        _disposableList += Util::ObservableExtension::BindText(use, *label);
    }
    // Switches between the two nodes set up in Build: an amount of 0 selects the "none held"
    // label, while 3 selects the Use button.
    _disposableList += data->StoredAmount().Subscribe([this](std::int32_t amount) {
        if (auto* state = _amountState.Get()) state->SetState(amount != 0 ? Held : NoneHeld);
    });
    if (auto* button = _btnUse.Get()) {
        // The handler holds the item weakly so that the subscription does not extend its life.
        // During a click, the locked pointer keeps the item alive until Use returns, even if the
        // card is disposed meanwhile.
        std::weak_ptr<ITimeWrapStoreItemData> item = data;
        _disposableList += button->Clicked().Subscribe([item] {
            if (auto alive = item.lock()) alive->Use();
        });
    }
    if (auto* view = _commonShopItem.Get()) view->Init(*data);
}

TimeWrapItem& TimeWrapItem::Build(RectTransform& root) {
    CardPanel(root, Style::TimeWrapCell);
    auto& marker = root.Add<Tutorial::UiIdMarker>();
    // The filler works on the marker, so the marker has to exist first. OnInit later passes the
    // item's id to the filler.
    auto& filler = root.Owner().AddComponent<Tutorial::RuleUiIdFiller>(marker, Tutorial::TutorialUiIds::ShopTimeWrapRule);
    // The common view is built on an inner node of pack size, not on the root, because the cell
    // also holds the row for using a skip.
    auto& card = Platform::Ui::Child("Card", root).Pin({0.5f, 1.0f}, {0.0f, 0.0f}, Style::PackCell);
    auto& common = CommonShopItemView::Build(card);

    // Places that row directly beneath the inner card. The label and the button share one position
    // and size, and the state view shows one of them at a time.
    const float useY = Style::PackCell.Y;
    auto& none = KeyLabel("NoneHeld", root, Style::Bottom, "timewrap.none");
    none.Node().Pin({0.5f, 1.0f}, {0.0f, -useY}, Style::UseButton);
    auto& use = Platform::Ui::TextButton("Use", root, {"button", Style::Gold, Style::OnGold, Padding::All(10.0f)}, "");
    use.Node().Pin({0.5f, 1.0f}, {0.0f, -useY}, Style::UseButton);
    auto& useLabel = *use.Owner().FindChild("Label")->GetComponent<Platform::Ui::Text>();
    auto& state = root.Add<Views::Elements::StateObjectView>(std::vector<Views::Elements::ObjectState>{
        {"NoneHeld", {&none.Owner()}}, {"Held", {&use.Owner()}}});
    // Gives the cell a defined look before data is bound; the stored amount then decides.
    state.SetState(NoneHeld);
    return root.Add<TimeWrapItem>(Parts{common, useLabel, state, use, filler});
}

// ---- The free chest

FreeChestItem::FreeChestItem(const Parts& parts)
    : _timer(&parts.Timer),
      _icon(parts.Icon),
      _chestButton(&parts.ChestButton),
      _inactiveBtn(&parts.InactiveBtn),
      _descLabel(&parts.DescLabel),
      _purchaseButton(&parts.PurchaseButton),
      _notification(&parts.Notification) {}

void FreeChestItem::Dispose() {
    _disposableList.Dispose();
    // The timer view was given a pointer to the timer inside _data, so it is disposed before _data
    // is released.
    if (auto* timer = _timer.Get()) timer->Dispose();
    if (auto* button = _purchaseButton.Get()) button->Dispose();
    _data.reset();
}

void FreeChestItem::OnInit(const std::shared_ptr<IFreeGachaStoreItemData>& data) {
    Dispose();
    // Stored before the subscriptions, because the lock handler reads _data and may run as soon as
    // it subscribes.
    _data = data;
    if (!data) return;
    _disposableList += data->Count().Subscribe([this](int count) {
        if (auto* badge = _notification.Get()) badge->SetNotification(count);
    });
    if (_icon.Get())
        _disposableList += data->ItemId().Subscribe([this](const TypedEntities::ItemId& chest) {
            SetSprite(_icon.Get(), Game::Assets::IconsManager::GetIcon(chest));
        });
    // Locked and ready are exclusive states. Locked starts the countdown, disables the picture and
    // shows the inactive button in place of the purchase button; ready binds the purchase button
    // again and reverses those three switches.
    _disposableList += data->IsBought().Subscribe([this](bool locked) {
        if (locked) {
            if (auto* timer = _timer.Get()) timer->Init(&_data->Timer());
        } else if (auto* button = _purchaseButton.Get()) {
            button->Init(_data->PurchaseBtnData());
        }
        if (auto* chest = _chestButton.Get()) chest->SetInteractable(!locked);
        if (auto* button = _purchaseButton.Get()) button->Owner().SetActive(!locked);
        SetActive(_inactiveBtn.Get(), locked);
    });
    // One purchase per tap on the picture, while a chest is ready.
    if (auto* chest = _chestButton.Get())
        _disposableList += chest->Clicked().Subscribe([this] {
            // Checked again at the moment of the tap, so a tap that arrives after the data is
            // released or the chest is locked buys nothing.
            if (_data && !_data->IsBought().Value()) _data->PurchaseBtnData().Purchase();
        });
    SetActive(_descLabel.Get(), false);
}

FreeChestItem& FreeChestItem::Build(RectTransform& root) {
    CardPanel(root, Style::FreeChestCell);
    // The picture node is also a button, which gives the player a second way to claim the chest
    // besides the purchase button.
    auto& chestNode = Platform::Ui::Child("Chest", root).Pin({0.0f, 0.5f}, {Style::Margin + 20.0f, 0.0f},
                                                             {Style::FreeChestIcon, Style::FreeChestIcon});
    auto& icon = chestNode.Add<Platform::Ui::Image>("");
    auto& chestButton = chestNode.Add<Platform::Ui::Button>();
    auto& badgeNode = Platform::Ui::Child("Notification", chestNode).Pin({1.0f, 1.0f}, {0.0f, 0.0f}, {70.0f, 70.0f});
    // The badge overlaps the corner of the picture, so its image takes no raycasts and does not
    // block taps on the chest.
    badgeNode.Add<Platform::Ui::Image>("dialog_panel").SetColor(Style::Red).SetRaycastTarget(false);
    auto& count = Platform::Ui::Label("Count", badgeNode, Style::Badge);
    count.Node().Stretch();
    auto& notification = badgeNode.Add<Views::Elements::NotificationCountView>(count);

    // The picture starts at Margin + 20, so the text keeps that same distance from its right edge.
    // If Margin were 20 and the icon 200 wide, the picture would span 40 to 240 and the text would
    // start at 280.
    const float textX = Style::FreeChestIcon + 2 * Style::Margin + 40.0f;
    auto& title = KeyLabel("Title", root, {48.0f, Style::Gold, Platform::Ui::Alignment::MiddleLeft, false,
                                           Platform::Ui::TextOverflow::Shrink}, "shop.freechest.title");
    title.Node().Pin({0.0f, 1.0f}, {textX, -40.0f}, {400.0f, 70.0f});
    auto& desc = KeyLabel("Description", root, {34.0f, Style::TextColor, Platform::Ui::Alignment::MiddleLeft, true,
                                                Platform::Ui::TextOverflow::Shrink}, "shop.freechest.desc");
    desc.Node().Pin({0.0f, 1.0f}, {textX, -120.0f}, {400.0f, 120.0f});

    auto& purchaseNode = Platform::Ui::Child("Purchase", root).Pin({1.0f, 0.5f}, {-Style::Margin - 20.0f, 0.0f}, Style::PriceButton);
    auto& purchase = Views::Elements::ShopPurchaseButton::Build(purchaseNode, {Style::Green, Style::Blue, Style::Yellow, Style::Red},
                                                                Style::Price, Style::PriceIcon);
    // Uses the same anchor, offset and size as the purchase button, so the swap in OnInit does not
    // shift the layout.
    auto& inactive = Platform::Ui::Child("Inactive", root).Pin({1.0f, 0.5f}, {-Style::Margin - 20.0f, 0.0f}, Style::PriceButton);
    inactive.Add<Platform::Ui::Image>("button").SetColor(Style::Grey);
    inactive.Add<Platform::Ui::Button>().SetInteractable(false);
    auto& timerLabel = Platform::Ui::Label("Timer", inactive, Style::Price);
    timerLabel.Node().Stretch(Padding::All(10.0f));
    // The timer view sits on the inactive node itself, so the countdown is hidden along with it
    // while a chest is ready.
    auto& timer = inactive.Owner().AddComponent<Views::Elements::TimerView>(&timerLabel);
    inactive.Owner().SetActive(false);
    return root.Add<FreeChestItem>(Parts{timer, &icon, chestButton, inactive.Owner(), desc.Owner(), purchase, notification});
}

// ---- Researcher deals

ResearcherItem::ResearcherItem(const Parts& parts)
    : _cardView(&parts.CardView), _owned(&parts.Owned), _amount(&parts.Amount), _purchaseButton(&parts.PurchaseButton) {}

void ResearcherItem::Dispose() {
    if (auto* card = _cardView.Get()) card->Dispose();
    if (auto* button = _purchaseButton.Get()) button->Dispose();
    _disposableList.Dispose();
    _data.reset();
}

void ResearcherItem::OnInit(const std::shared_ptr<IResearcherStoreItemData>& data) {
    Dispose();
    _data = data;
    if (!data) return;
    // A deal may come without card data; the card then stays as Dispose left it.
    if (auto* card = _cardView.Get(); card && data->CardData()) card->Init(data->CardData());
    // Shows the quantity of the first reward, so a value of 5 reads "x5".
    if (auto* amount = _amount.Get(); amount && !data->Rewards().empty())
        amount->SetString(Platform::Text::Format("x{0}", data->Rewards().front().Value.ToString()));
    if (auto* button = _purchaseButton.Get()) button->Init(data->PurchaseBtnData());
    // Once the deal is bought, the "owned" plate replaces the price button; if the value turns
    // false again, the button returns.
    _disposableList += data->IsBought().Subscribe([this](bool bought) {
        SetActive(_owned.Get(), bought);
        if (auto* button = _purchaseButton.Get()) button->Owner().SetActive(!bought);
    });
}

ResearcherItem& ResearcherItem::Build(RectTransform& root) {
    CardPanel(root, Style::DealCell);
    auto& cardNode = Platform::Ui::Child("Card", root);
    auto& card = Views::ManagerCardView::Build(cardNode);
    // Pinned after the card is built, because the card's own size is read back through SizeDelta
    // and kept.
    cardNode.Pin({0.5f, 1.0f}, {0.0f, -Style::Margin}, cardNode.SizeDelta());
    auto& amount = Platform::Ui::Label("Amount", root, Style::Amount);
    // Leaves one margin above the price button. If Margin were 20 and the button 100 high, the
    // button would span 20 to 120 and the amount would start at 140.
    amount.Node().Pin({0.5f, 0.0f}, {0.0f, Style::PriceButton.Y + 2 * Style::Margin}, {280.0f, 60.0f});
    auto& purchase = PriceButton(root);
    // Occupies the same place as PriceButton with its default bottom margin; changing one position
    // means changing the other.
    auto& owned = Platform::Ui::Child("Owned", root).Pin({0.5f, 0.0f}, {0.0f, Style::Margin}, Style::PriceButton);
    owned.Add<Platform::Ui::Image>("button").SetColor(Style::Grey).SetRaycastTarget(false);
    KeyLabel("Label", owned, Style::Price, "shop.deal.owned").Node().Stretch(Padding::All(10.0f));
    owned.Owner().SetActive(false);
    return root.Add<ResearcherItem>(Parts{card, owned.Owner(), amount, purchase});
}

}  // namespace UI::Screens::Shop
