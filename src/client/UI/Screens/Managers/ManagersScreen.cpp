/*
 * Splits the model's managers into three lists, sorts each by the current mode and writes them
 * over pooled card views. Register builds the widget tree and hands its pieces to the constructor,
 * which keeps weak references, so the methods test a reference before they use it. Bind fills the
 * pools and subscribes to the model. From then on a sort click and the model's signal both end in
 * RefreshManagersList, which reads the model afresh and carries nothing over from the run before
 * except the views themselves.
 */
#include "UI/Screens/Managers/ManagersScreen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "Localization/LText.h"
#include "UI/Core/UIManager.h"
#include "UI/Text/LocaleKeyExt.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"
#include "ui/Builders.h"
#include "ui/ContentSizeFitter.h"
#include "ui/GridLayoutGroup.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::Managers {

using Platform::Ui::RectTransform;
using Style = ManagersStyle;
using Models::Managers::IManagerCardData;

// Only the factory is moved out of parts. The other members are references, so taking their
// addresses afterwards still reaches the widgets themselves and not the local Parts object.
ManagersScreen::ManagersScreen(Parts parts)
    : _managerCard(std::move(parts.ManagerCard)),
      _sections{Section{&parts.OwnedContainer, {}}, Section{&parts.NotOwnedContainer, {}}, Section{&parts.LockedContainer, {}}},
      _sortLabel(&parts.SortLabel),
      _cardsCount(&parts.CardsCount) {
    // The callback holds a bare this, which is why OnDestroy has to dispose _sortClick.
    _sortClick = parts.SortModeButton.Clicked().Subscribe([this] { OnModeChanged(); });
}

// Rarity leaves the switch by break and shares the final return, so a value outside the enum also
// gets a usable key.
const char* ManagersScreen::SortLocale(SortMode mode) {
    switch (mode) {
        case SortMode::Level: return "managers.sort.level";
        case SortMode::Upgrade: return "managers.sort.upgrade";
        case SortMode::Rarity: break;
    }
    return "managers.sort.rarity";
}

double ManagersScreen::SortKey(SortMode mode, const IManagerCardData& card) {
    switch (mode) {
        case SortMode::Rarity: return static_cast<double>(static_cast<int>(card.Rarity()));
        case SortMode::Level: return static_cast<double>(card.Level().Value().Value());
        case SortMode::Upgrade: {
            const auto& needed = card.CardsToUpgrade().Value();
            // Settles zero before the division below. Infinity is above every finite share, so
            // these cards lead the descending order.
            if (!(needed > IManagerCardData::BigDouble(0.0))) return std::numeric_limits<double>::infinity();
            // Holding 30 cards of 40 needed gives 0.75. The share is not capped, so 50 of 40 gives
            // 1.25 and sorts ahead of a card that has exactly enough.
            const double share = (card.CardsCount().Value() / needed).ToDouble();
            // A NaN compares false with everything, which would break the ordering
            // std::stable_sort requires, so it is swapped for the lowest key.
            return std::isnan(share) ? -std::numeric_limits<double>::infinity() : share;
        }
    }
    return 0.0;
}

// The old subscription goes first, so the previous model can no longer trigger a refresh while the
// new one is set up. A null model is allowed: the sections then stay hidden and nothing is
// subscribed.
void ManagersScreen::Bind(std::shared_ptr<Model> model) {
    _refreshed.Dispose();
    _model = std::move(model);
    // Fill counts the views already there, so binding a second time makes no new ones unless a
    // section is short of 200.
    for (auto& section : _sections) Fill(section, SectionViews);
    BindSortLabel();
    for (auto& section : _sections)
        if (auto* container = section.Container.Get()) container->Owner().SetActive(false);
    if (!_model) return;
    _refreshed = _model->Data().Refreshed().Subscribe([this] { RefreshManagersList(); });
    // Shows the list at once instead of waiting for the model's next signal.
    RefreshManagersList();
}

void ManagersScreen::OnModeChanged() {
    // The remainder wraps the index: from Upgrade, (2 + 1) % 3 = 0 leads back to Rarity.
    _modeIndex = (_modeIndex + 1) % Modes.size();
    BindSortLabel();
    RefreshManagersList();
}

void ManagersScreen::BindSortLabel() {
    // Drops the previous mode's binding first; otherwise two locales could write to the same
    // label.
    _sortBind.Dispose();
    auto* label = _sortLabel.Get();
    if (!label) return;
    auto& locale = Views::KeepLocale(_sortBind, Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(SortLocale(CurrentMode()))));
    _sortBind += Util::ObservableExtension::BindText(locale, *label);
}

void ManagersScreen::SortByMode(Items& items) const {
    // Keys first, so that each card's key is computed once; the stable sort keeps the module's
    // order among equal keys.
    std::vector<std::pair<double, std::shared_ptr<Models::Managers::IManagerItemData>>> keyed;
    keyed.reserve(items.size());
    // std::move is only a cast here. The pointer is taken inside emplace_back, after SortKey has
    // read the card, so the order of the arguments does not matter. The entries of items are null
    // from here until the last loop puts them back.
    for (auto& item : items) keyed.emplace_back(SortKey(CurrentMode(), *item->ManagerCard()), std::move(item));
    // Compares the keys alone. Comparing whole pairs would order equal keys by pointer address and
    // lose the module's order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = std::move(keyed[i].second);
}

void ManagersScreen::RefreshManagersList() {
    if (!_model) return;
    const auto& managers = _model->Data().Managers();
    Items owned, available, locked;
    for (const auto& item : managers) {
        // SortByMode and SetCategory dereference the items and their cards without a test, so they
        // depend on this filter.
        if (!item || !item->ManagerCard()) continue;
        const auto& card = *item->ManagerCard();
        const bool isOwned = card.IsOwned().Value();
        const bool isLocked = card.IsLocked().Value();
        // Separate tests, not an else chain, because one card may have to go into two lists.
        if (isOwned) owned.push_back(item);
        if (!isOwned && !isLocked) available.push_back(item);
        if (isLocked) locked.push_back(item);
    }
    SortByMode(owned);
    SortByMode(available);
    SortByMode(locked);
    // The indexes follow the order in which the constructor fills _sections.
    SetCategory(_sections[0], owned);
    SetCategory(_sections[1], available);
    SetCategory(_sections[2], locked);
    // With 12 owned out of 40 entries this reads "12/40". The total is the size of the model's
    // list, before the filter above.
    if (auto* counter = _cardsCount.Get()) counter->SetString(std::to_string(owned.size()) + "/" + std::to_string(managers.size()));
}

// count is the total wanted, not the number to add, and the pool never shrinks. Without a
// container or a factory it returns early, so callers cannot assume that count views exist
// afterwards.
void ManagersScreen::Fill(Section& section, std::size_t count) {
    auto* container = section.Container.Get();
    if (!container || !_managerCard) return;
    while (section.Views.size() < count) {
        auto& view = _managerCard(*container);
        // A new view stays hidden until SetCategory has a card for it.
        view.Owner().SetActive(false);
        section.Views.emplace_back(&view);
    }
}

void ManagersScreen::SetCategory(Section& section, const Items& items) {
    if (section.Views.size() < items.size()) {
        // Rounds up to whole pools: 201 items give (201 + 199) / 200 = 2, so the section grows to
        // 400 views.
        const std::size_t pools = (items.size() + SectionViews - 1) / SectionViews;
        Fill(section, pools * SectionViews);
    }
    for (std::size_t i = 0; i < section.Views.size(); ++i) {
        auto* view = section.Views[i].Get();
        if (!view) continue;
        const bool active = i < items.size();
        // Touches only views whose state changes, so a refresh with the same number of cards
        // toggles nothing.
        if (view->Owner().ActiveSelf() != active) view->Owner().SetActive(active);
    }
    // The second bound matters when Fill returned early and left fewer views than items.
    for (std::size_t i = 0; i < items.size() && i < section.Views.size(); ++i) {
        auto* view = section.Views[i].Get();
        if (!view) continue;
        // The view may still be bound to another card from an earlier refresh, so it is disposed
        // before Init binds the new one.
        view->Dispose();
        view->Init(items[i]->ManagerCard());
    }
    // Undoes the hiding done in Bind. It also runs for an empty list, whose container is then
    // active with no card showing.
    if (auto* container = section.Container.Get()) container->Owner().SetActive(true);
}

void ManagersScreen::OnDestroy() {
    _refreshed.Dispose();
    _sortBind.Dispose();
    _sortClick.Dispose();
}

void ManagersScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        root.Stretch();
        root.Add<Image>().SetColor(Style::Background).SetRaycastTarget(true);

        // Header: the owned counter and the sort switch.
        auto& header = Child("Header", root);
        header.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f}).SetPivot({0.5f, 1.0f}).SetSizeDelta({0.0f, Style::HeaderHeight});
        auto& count = Label("CardsCount", header, {Style::CounterFont, Color::White(), Alignment::MiddleLeft, false, TextOverflow::Shrink});
        count.Node().Pin({0.0f, 0.5f}, {Style::Margin, 0.0f}, Style::CounterSize);
        // The caption starts empty because BindSortLabel writes the current mode's text into it.
        auto& sort = TextButton("SortMode", header,
                                {"card_frame", Style::Sort,
                                 {Style::SortFont, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink},
                                 Padding::All(12.0f)},
                                "");
        sort.Node().Pin({1.0f, 0.5f}, {-Style::Margin, 0.0f}, Style::SortSize);
        // Depends on TextButton naming its text child "Label".
        auto& sortLabel = *sort.Node().Find("Label")->Owner().GetComponent<Platform::Ui::Text>();

        // The sections, one under the other in a scroll list.
        auto list = ScrollList("List", root, {Axis::Vertical, Style::SectionSpacing, Padding{Style::ListPadding, Style::ListPadding, 20.0f, Style::ListPadding}});
        list.Viewport.Stretch(Padding::Top(Style::HeaderHeight));
        // Each section: its heading, then its cards from the left, three a row.
        const auto section = [&](const char* name, const char* heading) -> RectTransform& {
            auto& title = Label(std::string(name) + "Title", list.Content, {Style::HeadingFont, Style::Heading, Alignment::MiddleLeft});
            title.Node().Add<LayoutElement>().SetPreferredHeight(Style::HeadingHeight);
            title.Owner().AddComponent<Localization::LText>(heading);
            auto& container = Child(name, list.Content);
            auto& grid = container.Add<GridLayoutGroup>();
            grid.SetCellSize(Views::CardFace::Size);
            grid.SetSpacing(Style::CardSpacing);
            grid.SetConstraint(GridConstraint::FixedColumnCount, Style::Columns);
            grid.SetChildAlignment(Alignment::UpperLeft);
            return container;
        };
        // The calls add to a vertical list, so their order is the order of the sections on screen.
        auto& owned = section("Owned", "managers.section.owned");
        auto& notOwned = section("NotOwned", "managers.section.available");
        auto& locked = section("Locked", "managers.section.locked");

        // The factory captures nothing, so the screen can keep it and call it long after this
        // builder has returned.
        root.Add<ManagersScreen>(Parts{[](RectTransform& container) -> Views::ManagerCardView& {
                                           return Views::ManagerCardView::Build(Child("Card", container));
                                       },
                                       owned, notOwned, locked, sort, sortLabel, count});
    });
}

}  // namespace UI::Screens::Managers
