/*
 * Builds the shop page in code and connects it to its model. Register assembles the node tree once
 * per requested template and hands the finished parts to ShopScreen, which keeps them as weak
 * references and checks each one before use. Bind passes the model's data to the sections and the
 * live offers to OffersList, which then adds and removes offer views as the collection changes.
 * ScrollToCategory relies on the anchor points that the builder puts at the top of the banner, the
 * offers and the sections.
 */
#include "UI/Screens/Shop/ShopScreen.h"

#include "UI/Models/ShopScreen/Data/ShopScreenData.h"

#include <string>

#include "Localization/LText.h"
#include "UI/Core/UIManager.h"
#include "UI/Screens/Shop/ShopStyle.h"
#include "log/EngineLog.h"
#include "ui/Builders.h"
#include "ui/GridLayoutGroup.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/LayoutElement.h"

namespace UI::Screens::Shop {

using Platform::Ui::Padding;
using Platform::Ui::RectTransform;
using Style = ShopStyle;

// Everything is stored as a weak reference because the node tree owns the parts; one that has been
// destroyed reads as null later, and the methods below then skip it.
ShopScreen::ShopScreen(const Parts& parts)
    : _batlepassItem(&parts.BattlePassItem),
      _btnBattlePass(&parts.BtnBattlePass),
      _researchersCategory(&parts.Researchers),
      _freeGachaCategory(&parts.FreeGacha),
      _gachasCategory(&parts.Gachas),
      _crystals(&parts.Crystals),
      _manaCategory(&parts.Mana),
      _timeWrap(&parts.TimeWrap),
      _content(&parts.Content),
      _targetRect(&parts.TargetRect),
      _offersList(&parts.Offers) {
    // The list order is kept, and ScrollToCategory takes the first entry that matches.
    for (const auto& entry : parts.Categories) _categories.push_back({entry.Category, entry.Transform});
}

void ShopScreen::Show() {
    // Both the model and its data may be absent, for instance when the screen is shown before
    // Bind; the screen is then simply shown.
    if (auto* data = _model ? _model->Data() : nullptr) data->TryReinit();
    SimpleScreen::Show();
}

void ShopScreen::Bind(std::shared_ptr<ShopScreenModel> model) {
    // The old subscriptions go before the model is replaced, so a second Bind leaves no banner or
    // button handler of the earlier model behind and one click cannot start two actions.
    _disposableList.Dispose();
    _model = std::move(model);
    if (!_model) return;
    _disposableList += _model->IsBattlePassItemActive().Subscribe([this](bool active) {
        if (auto* banner = _batlepassItem.Get()) banner->SetActive(active);
    });
    if (auto* button = _btnBattlePass.Get())
        _disposableList += button->Clicked().Subscribe([this] {
            // The handler reads the current _model at click time instead of capturing the
            // argument, which has been moved from by then.
            if (_model) _model->PurchaseBattlePass();
        });
    // The sections receive addresses of data that the model owns. The share held in _model is what
    // keeps those addresses valid while the sections use them.
    const auto& data = _model->StoreScreenData();
    if (auto* section = _researchersCategory.Get()) section->Init(&data.Researchers());
    if (auto* section = _freeGachaCategory.Get()) section->Init(&data.FreeGacha());
    if (auto* section = _gachasCategory.Get()) section->Init(&data.Gacha());
    if (auto* section = _crystals.Get()) section->Init(&data.Crystal());
    if (auto* section = _manaCategory.Get()) section->Init(&data.Mana());
    if (auto* section = _timeWrap.Get()) section->Init(&data.TimeWrap());
    if (auto* offers = _offersList.Get()) offers->Init(_model->Offers().ActiveOffers());
}

void ShopScreen::ScrollToCategory(ShopCategory category) {
    for (const auto& entry : _categories) {
        if (entry.Category != category) continue;
        auto* anchor = entry.Transform.Get();
        auto* content = _content.Get();
        auto* target = _targetRect.Get();
        if (!anchor || !content || !target) return;
        // The anchor is a descendant of the content, so moving the content by the distance from
        // anchor to target puts the anchor exactly on the target. With the target at height 900
        // and the anchor at 300, delta is 600 and the content moves up by 600, taking the anchor
        // to 900.
        const auto delta = target->WorldPosition() - anchor->WorldPosition();
        content->SetWorldPosition(content->WorldPosition() + delta);
        return;
    }
    // Reached only when no entry has the category; an entry whose nodes are gone has already
    // returned without a warning.
    Platform::EngineLog::Warning("The shop has no section for the category " + std::to_string(static_cast<int>(category)) +
                                 "; it stays where it is");
}

// Shows the offers present now, then follows the collection. The remove handler keeps a reference
// to `offers`, so the collection must outlive these subscriptions, which end at the next Init or
// in OnDestroy.
void OffersList::Init(const OfferList& offers) {
    _disposableList.Dispose();
    for (std::size_t i = 0; i < offers.Count(); ++i) AddOffer(offers.At(i));
    // An empty collection hides the whole node, its anchor included; the add handler below brings
    // it back with the first new offer.
    Owner().SetActive(offers.Count() > 0);
    _disposableList += offers.ObserveAdd().Subscribe([this](const Platform::Rx::CollectionAddEvent<OfferDataPtr>& e) {
        AddOffer(e.Value);
        Owner().SetActive(true);
    });
    _disposableList += offers.ObserveRemove().Subscribe([this, &offers](const Platform::Rx::CollectionRemoveEvent<OfferDataPtr>& e) {
        RemoveOffer(e.Value);
        // The count is read from the live collection when the event arrives: with one offer left
        // the list stays visible, with none it hides.
        Owner().SetActive(offers.Count() > 0);
    });
}

void OffersList::AddOffer(const OfferDataPtr& data) {
    auto* container = _container.Get();
    if (!container || !data) return;
    auto& node = Platform::Ui::Child("Offer", *container);
    auto& view = Offers::OfferView::Build(node);
    // The offers group controls the height of its children, so each node has to state a preferred
    // one. It is read from the node's own size and therefore has to come after Build.
    node.Add<Platform::Ui::LayoutElement>().SetPreferredHeight(node.SizeDelta().Y);
    view.Init(data, {});
    // The offer is stored beside its view because a remove event brings only the offer, and
    // RemoveOffer has to find the view from it.
    _cache.emplace_back(data, Platform::Engine::WeakRef<Offers::OfferView>(&view));
}

// Takes down the view of one offer. An offer that has no entry in the cache is ignored.
void OffersList::RemoveOffer(const OfferDataPtr& data) {
    for (auto it = _cache.begin(); it != _cache.end(); ++it) {
        if (it->first != data) continue;
        if (auto* view = it->second.Get()) {
            // Bindings are released first, then the node is hidden and destroyed, so nothing
            // updates a view that is on its way out.
            view->Dispose();
            view->Owner().SetActive(false);
            view->Owner().Destroy();
        }
        // Erasing invalidates the iterator, so the loop must end here; one remove event takes away
        // one view.
        _cache.erase(it);
        return;
    }
}

void OffersList::OnDestroy() {
    // Unsubscribing first keeps a collection event from changing _cache while the loop below walks
    // through it.
    _disposableList.Dispose();
    for (auto& [data, view] : _cache)
        if (auto* alive = view.Get()) alive->Dispose();
    _cache.clear();
}

namespace {

// The label gets no text here; the LText component added to the same object is given the key
// instead.
Platform::Ui::Text& KeyLabel(const char* name, RectTransform& parent, const Platform::Ui::LabelStyle& style, const char* key) {
    auto& label = Platform::Ui::Label(name, parent, style);
    label.Owner().AddComponent<Localization::LText>(key);
    return label;
}

// A zero-sized point at the top of a section: what ScrollToCategory lines up with the target.
RectTransform& TopAnchor(RectTransform& section) {
    auto& anchor = Platform::Ui::Child("Anchor", section).Pin({0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Without this the section's vertical group would treat the anchor as a row, moving it from
    // the top edge and adding spacing for it.
    anchor.Add<Platform::Ui::LayoutElement>().SetIgnoreLayout(true);
    return anchor;
}

// References into the tree that Section has just built, used while the sections are wired up.
// Timer is null for a section without a bottom line.
struct SectionParts {
    RectTransform& Node;
    RectTransform& Items;
    RectTransform& Anchor;
    Views::Elements::TimerView* Timer;
};

// A section: its header, its items in a grid of `cell` (three columns, or one for wide cells) and,
// with `bottomKey`, a bottom line with a countdown.
SectionParts Section(const char* name, RectTransform& page, const char* headerKey, Platform::Ui::Vector2 cell,
                     const char* bottomKey = nullptr) {
    using namespace Platform::Ui;
    auto& node = Child(name, page);
    auto& group = node.Add<VerticalLayoutGroup>();
    group.SetSpacing(10.0f);
    group.SetChildControlSize(Axis::Horizontal, true);
    // Heights come from the children's layout values, which is why the header and the bottom line
    // each carry a LayoutElement with a preferred height.
    group.SetChildControlSize(Axis::Vertical, true);
    group.SetChildForceExpand(Axis::Horizontal, true);
    auto& anchor = TopAnchor(node);
    KeyLabel("Header", node, Style::Header, headerKey).Node().Add<LayoutElement>().SetPreferredHeight(Style::HeaderHeight);
    auto& items = Child("Items", node);
    auto& grid = items.Add<GridLayoutGroup>();
    grid.SetCellSize(cell);
    grid.SetSpacing({Style::ItemSpacing, Style::ItemSpacing});
    // The limit itself still counts as narrow: a cell 500 wide gets Style::Columns columns, one of
    // 501 gets a single column.
    grid.SetConstraint(GridConstraint::FixedColumnCount, cell.X > 500.0f ? 1 : Style::Columns);
    grid.SetChildAlignment(Alignment::UpperCenter);
    Views::Elements::TimerView* timer = nullptr;
    if (bottomKey) {
        auto& bottom = Child("Bottom", node);
        bottom.Add<LayoutElement>().SetPreferredHeight(Style::BottomHeight);
        // The text spans -380 to 120 around the centre and the timer 130 to 370. With the text
        // aligned right and the timer left, they meet at a gap of 10 and read as one line.
        KeyLabel("Text", bottom, {36.0f, Style::TextColor, Alignment::MiddleRight, false, TextOverflow::Shrink}, bottomKey)
            .Node()
            .Pin({0.5f, 0.5f}, {-130.0f, 0.0f}, {500.0f, Style::BottomHeight});
        auto& label = Label("Timer", bottom, {40.0f, Style::Gold, Alignment::MiddleLeft, false, TextOverflow::Shrink});
        label.Node().Pin({0.5f, 0.5f}, {250.0f, 0.0f}, {240.0f, Style::BottomHeight});
        // The whole line hides while no countdown runs.
        timer = &bottom.Owner().AddComponent<Views::Elements::TimerView>(&label);
    }
    return {node, items, anchor, timer};
}

// Makes the factory a category uses for its views: each call adds a new "Item" child to the
// container and builds a View on it. View needs a static Build and must derive from
// AbstractShopItem.
template <typename View>
auto ItemsOf() {
    return [](RectTransform& container) -> AbstractShopItem& { return View::Build(Platform::Ui::Child("Item", container)); };
}

}  // namespace

void ShopScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    // The builder captures nothing, so it depends only on the root it is given.
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        root.Stretch();
        root.Add<Image>().SetColor(Style::Background);
        auto page = ScrollList("Page", root, {Axis::Vertical, Style::SectionSpacing, Padding::All(Style::Margin)});
        page.Viewport.Stretch();
        // The target belongs to the viewport and not to the content, so it stays still while the
        // page scrolls; on the content it would move along with the anchors and could not serve as
        // a fixed goal.
        auto& target = Child("Target", page.Viewport).Pin({0.5f, 1.0f}, {0.0f, -Style::Margin}, {0.0f, 0.0f});

        // The premium battle-pass banner.
        auto& banner = Child("BattlePass", page.Content);
        banner.Add<LayoutElement>().SetPreferredHeight(Style::BannerHeight);
        banner.Add<Image>("dialog_panel").SetColor(Style::Gold).SetRaycastTarget(false);
        auto& bannerAnchor = TopAnchor(banner);
        // The right padding is the button's width plus 80, which keeps the title clear of the
        // button pinned 40 from the right edge.
        KeyLabel("Title", banner, Style::BannerTitle, "shop.bp.title")
            .Node()
            .Stretch(Padding::Left(40.0f) + Padding::Right(Style::BannerButton.X + 80.0f) + Padding::Vertical(20.0f));
        auto& get = TextButton("Get", banner, {"button", Style::Green, Style::Price, Padding::All(10.0f)}, "");
        // The button is created with an empty text because the LText on its "Label" child supplies
        // it; this relies on TextButton naming that child "Label".
        get.Owner().FindChild("Label")->AddComponent<Localization::LText>("shop.bp.get");
        get.Node().Pin({1.0f, 0.5f}, {-40.0f, 0.0f}, Style::BannerButton);

        // The live offers.
        auto& offers = Child("Offers", page.Content);
        auto& offersGroup = offers.Add<VerticalLayoutGroup>();
        offersGroup.SetSpacing(Style::SectionSpacing);
        offersGroup.SetChildAlignment(Alignment::UpperCenter);
        // Makes the group use the preferred height that AddOffer sets on each offer node.
        offersGroup.SetChildControlSize(Axis::Vertical, true);
        auto& offersAnchor = TopAnchor(offers);
        auto& offersList = offers.Owner().AddComponent<Shop::OffersList>(offers);

        // The sections, in the order the page shows them.
        auto deals = Section("Researchers", page.Content, "shop.section.researchers", Style::DealCell, "shop.deals.next");
        auto free = Section("FreeChest", page.Content, "shop.section.freechest", Style::FreeChestCell);
        auto chests = Section("Chests", page.Content, "shop.section.chests", Style::PackCell);
        auto crystals = Section("Crystals", page.Content, "shop.section.crystals", Style::PackCell);
        auto mana = Section("Mana", page.Content, "shop.section.mana", Style::PackCell);
        auto skips = Section("TimeWrap", page.Content, "shop.section.timewrap", Style::TimeWrapCell);

        // The deals are the one section built with a bottom key, so only this category receives a
        // timer.
        auto& researchers = deals.Node.Owner().AddComponent<Shop::ResearchersCategory>(
            ResearchersCategory::Parts{nullptr, nullptr, deals.Items, deals.Timer, ItemsOf<ResearcherItem>()});
        auto& freeGacha = free.Node.Owner().AddComponent<Shop::FreeGachaCategory>(
            FreeGachaCategory::Parts{nullptr, nullptr, free.Items, nullptr, ItemsOf<FreeChestItem>()});
        auto& gachas = chests.Node.Owner().AddComponent<Shop::GachasCategory>(
            GachasCategory::Parts{nullptr, nullptr, chests.Items, nullptr, ItemsOf<Items::GachaItem>()});
        auto& gems = crystals.Node.Owner().AddComponent<Shop::CrystalsCategory>(
            CrystalsCategory::Parts{nullptr, nullptr, crystals.Items, nullptr, ItemsOf<CrystalsItem>()});
        auto& soft = mana.Node.Owner().AddComponent<Shop::ManaCategory>(
            ManaCategory::Parts{nullptr, nullptr, mana.Items, nullptr, ItemsOf<ManaItem>()});
        auto& timeWrap = skips.Node.Owner().AddComponent<Shop::TimeWrapCategory>(
            TimeWrapCategory::Parts{nullptr, nullptr, skips.Items, nullptr, ItemsOf<TimeWrapItem>()});

        // Chests leads to the free chest because that section stands directly above the paid
        // chests, so both follow from there. A category missing from this list makes
        // ScrollToCategory log its warning.
        std::vector<CategoryMap> anchors{{ShopCategory::BattlePass, &bannerAnchor}, {ShopCategory::Offer, &offersAnchor},
                                         {ShopCategory::Managers, &deals.Anchor},    {ShopCategory::Chests, &free.Anchor},
                                         {ShopCategory::Crystals, &crystals.Anchor}, {ShopCategory::Hard, &crystals.Anchor},
                                         {ShopCategory::ManaOrEfir, &mana.Anchor},   {ShopCategory::TimeWrap, &skips.Anchor}};
        // The screen comes last because its constructor needs references to all the parts built
        // above.
        root.Add<ShopScreen>(Parts{banner.Owner(), get, researchers, freeGacha, gachas, gems, soft, timeWrap, std::move(anchors),
                                   page.Content, target, offersList});
    });
}

}  // namespace UI::Screens::Shop
