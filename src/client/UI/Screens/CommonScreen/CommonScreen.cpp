/*
 * Builds the node tree of the bars, hints and banner, then ties the bars to a model. The builder
 * in Register creates the widgets and passes them as Parts to the constructor, which keeps them as
 * weak references. Bind fills icons and subscribes labels, shortcuts and tabs; the subscriptions
 * go into one list that Release disposes before the next binding and on destruction. A tab tap
 * reaches OnTab, which picks a hint by the tab's bound position and lets ShowHintOver place it.
 * The banner and the tooltip holder share the tree but take nothing from Bind.
 */
#include "UI/Screens/CommonScreen/CommonScreen.h"

#include "UI/Screens/PlacedParts.h"
#include <algorithm>
#include <string>

#include "Game/Assets/IconsManager.h"
#include "Sound/SfxId.h"
#include "Sound/SoundController.h"
#include "Tutorial/TutorialUiIds.h"
#include "UI/Core/UIManager.h"
#include "UI/Screens/BattlePass/BattlePassScreenParts.h"
#include "UI/Screens/CommonScreen/CommonScreenStyle.h"
#include "UI/Screens/CommonScreen/CommonScreenTooltips.h"
#include "UI/Screens/CommonScreen/NotificationView.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"
#include "ui/AnimatorController.h"
#include "ui/CanvasGroup.h"
#include "ui/Builders.h"

namespace UI::Screens::CommonScreen {

using Game::Assets::IconsManager;
using Platform::Ui::Image;
using Platform::Ui::Padding;
using Platform::Ui::RectTransform;
using Platform::Ui::Vector2;
using Style = CommonScreenStyle;

// Parts holds plain references and pointers, good while the builder runs; the screen keeps weak
// references, so each use has to call Get and test the result.
CommonScreen::CommonScreen(const Parts& parts)
    : _lblRank(&parts.LblRank),
      _rankIcon(&parts.RankIcon),
      _industrySprite(&parts.IndustrySprite),
      _lblIndustry(&parts.LblIndustry),
      _scienceSprite(&parts.ScienceSprite),
      _lblScience(&parts.LblScience),
      _hardSprite(&parts.HardSprite),
      _lblPremium(&parts.LblPremium),
      _btnPlayerInfo(&parts.BtnPlayerInfo),
      _btnTrade(&parts.BtnTrade),
      _btnScience(&parts.BtnScience),
      _btnCrystals(&parts.BtnCrystals),
      _btnSettings(&parts.BtnSettings) {
    for (const auto& item : parts.BottomItems) _bottomItems.push_back({item.FooterPanelElement, item.Type});
    // The order is kept, because OnTab compares a hint's place in this vector with the tab's bound
    // index.
    for (auto* hint : parts.LockedTooltips) _lockedTooltips.emplace_back(hint);
}

void CommonScreen::OnDestroy() { Release(); }

// Runs both before a new binding and on destruction. In the second case child widgets may already
// be gone, hence the test on each weak reference.
void CommonScreen::Release() {
    // The list is filled again by the next Bind, so it has to accept entries after Dispose.
    _disposableList.Dispose();
    // Covers hidden tabs as well, so Dispose on a view must cope with one that Init never bound.
    for (auto& tab : _bottomItems)
        if (auto* view = tab.View.Get()) view->Dispose();
    for (auto& hint : _lockedTooltips)
        if (auto* live = hint.Get()) live->Owner().SetActive(false);
}

void CommonScreen::Bind(std::shared_ptr<CommonScreenModel> model) {
    // Must come before _model is replaced: the old listeners hold a bare pointer to the old model,
    // which _model keeps alive until the next line.
    Release();
    _model = std::move(model);
    // A null model is allowed and leaves the screen released, with no listeners and no tabs bound.
    if (!_model) return;
    const auto& data = _model->Data();

    // The shortcuts. The listeners are part of the binding, so a second bind does not double them.
    auto* owner = _model.get();
    // Each command captures the model as a bare pointer, not a shared one, so a listener does not
    // prolong the model's life; it must be disposed before _model lets go.
    const auto listen = [this](Platform::Engine::WeakRef<Platform::Ui::Button>& button, auto command) {
        if (auto* live = button.Get()) _disposableList += live->Clicked().Subscribe(command);
    };
    listen(_btnSettings, [owner] { owner->Settings(); });
    listen(_btnTrade, [owner] { owner->MoreTrade(); });
    listen(_btnScience, [owner] { owner->MoreScience(); });
    listen(_btnCrystals, [owner] { owner->MoreCrystals(); });

    // The currency icons, once.
    const auto icon = [](Platform::Engine::WeakRef<Image>& image, const TypedEntities::ItemId& id) {
        if (auto* live = image.Get()) live->SetSprite(IconsManager::GetItemIcon(id).value_or(""));
    };
    // Icons and amounts are paired by field: the industry sprite takes PrimaryItem and its label
    // Trade, science takes SoftItem and Science, and the hard sprite takes HardItem while its
    // label follows Premium.
    icon(_industrySprite, data.PrimaryItem());
    icon(_scienceSprite, data.SoftItem());
    icon(_hardSprite, data.HardItem());

    using Util::ObservableExtension;
    if (auto* label = _lblRank.Get()) _disposableList += ObservableExtension::BindText(data.Rank(), *label);
    // The crown picture depends on the rank, so unlike the currency icons it is looked up again on
    // each change.
    _disposableList += data.Rank().Subscribe([this](const TypedEntities::Level& rank) {
        if (auto* crown = _rankIcon.Get()) crown->SetSprite(IconsManager::GetRankIcon(rank).value_or(""));
    });
    if (auto* label = _lblIndustry.Get()) _disposableList += ObservableExtension::BindText(data.Trade(), *label);
    if (auto* label = _lblScience.Get()) _disposableList += ObservableExtension::BindText(data.Science(), *label);
    if (auto* label = _lblPremium.Get()) _disposableList += ObservableExtension::BindText(data.Premium(), *label);

    BindTabs(data);
    listen(_btnPlayerInfo, [owner] { owner->ShowPlayerInfo(); });
}

// Walks the tabs in template order and looks up the element for each type, so the order of the
// model's elements does not affect the layout. With several elements of one type the first
// non-null one wins.
void CommonScreen::BindTabs(const Models::CommonScreen::ICommonScreenData& data) {
    int count = 0;
    for (auto& tab : _bottomItems) {
        auto* view = tab.View.Get();
        if (!view) continue;
        const auto* found = [&]() -> const std::shared_ptr<Views::IFooterElementData>* {
            for (const auto& [type, element] : data.BottomElements())
                if (type == tab.Type && element) return &element;
            return nullptr;
        }();
        if (!found) {
            view->Owner().SetActive(false);
            continue;
        }
        // Needed on a rebind, since an earlier model may have left this tab hidden.
        view->Owner().SetActive(true);
        // Init adds the element's Click first, so a tap switches the tab before the hints change.
        view->Init(*found);
        // Only bound tabs are counted. With Industry, BattlePass and Shop bound, their indexes are
        // 0, 1 and 2, though their template places are 0, 2 and 4.
        const int index = count++;
        std::weak_ptr<Views::IFooterElementData> element = *found;
        // The element and the tab node are held weakly, so a tap after either is gone does
        // nothing. The screen itself is captured bare and relies on OnDestroy disposing this
        // subscription.
        _disposableList += view->Clicked().Subscribe([this, index, element, node = Platform::Engine::WeakRef<RectTransform>(&view->Node())] {
            auto live = element.lock();
            if (auto* tabNode = node.Get(); live && tabNode) OnTab(index, *live, *tabNode);
        });
    }
}

// Each tap plays the sound and hides the other tabs' hints, locked or not. The lock is read at tap
// time, so a tab unlocked after Bind no longer shows its hint. With an index past the last hint,
// the loop only hides.
void CommonScreen::OnTab(int index, const Views::IFooterElementData& element, const RectTransform& tab) {
    Sound::SoundController::PlaySfx(Sound::SfxId::LowerTabs);
    for (std::size_t i = 0; i < _lockedTooltips.size(); ++i) {
        auto* hint = _lockedTooltips[i].Get();
        if (!hint) continue;
        if (static_cast<int>(i) != index)
            hint->Owner().SetActive(false);
        else if (element.IsLocked().Value())
            ShowHintOver(*hint, tab);
    }
}

// Centres the hint on the tab in the parent's coordinates, then clamps it. With a parent 1080 wide
// starting at 0, a 300 wide hint and a tab centre of 972, x would be 822 and is cut to 1080 - 300
// - 10 = 770. Only x changes; the height stays as built.
void CommonScreen::ShowHintOver(Effects::DelayedDisable& hint, const RectTransform& tab) {
    // The hints are matched by bound position, not by place: the shown one moves over its tab,
    // kept inside its parent.
    auto* node = RectTransform::Of(hint.Owner());
    auto* parent = node ? RectTransform::Of(*hint.Owner().Parent()) : nullptr;
    if (node && parent) {
        const auto area = parent->WorldRect();
        const float width = node->SizeDelta().X;
        // The max on the upper bound matters when the hint is nearly as wide as its parent or
        // wider: std::clamp is undefined if the upper bound is below the lower one.
        const float x = std::clamp(tab.WorldRect().Center().X - area.X - width / 2.0f, CommonScreenStyle::HintMargin,
                                   std::max(CommonScreenStyle::HintMargin, area.Width - width - CommonScreenStyle::HintMargin));
        node->SetAnchoredPosition({x, node->AnchoredPosition().Y});
    }
    hint.Show();
}

namespace {

using BattlePass::BattlePassScreenParts;

// The marker is added first because the filler component takes it as an argument.
void StaticId(RectTransform& node, const char* id) {
    auto& marker = node.Add<Tutorial::UiIdMarker>();
    node.Owner().AddComponent<Tutorial::StaticUiIdFiller>(marker, id);
}

// References to components that live on the panel's nodes; they are valid only as long as those
// nodes.
struct CurrencyParts {
    Image& Icon;
    Platform::Ui::Text& Amount;
    Platform::Ui::Button& Button;
};

// One currency of the top bar: its icon, its amount and a "+" badge; the whole panel is the
// shop shortcut.
CurrencyParts Currency(const char* name, RectTransform& bar, int slot, const char* id) {
    // Left edges for slots 0, 1 and 2 are 150, 416 and 682, since each step is 250 + 16. The last
    // panel ends at 932, so a fourth would run past the bar's 1080.
    const float x = Style::CurrencyLeft + static_cast<float>(slot) * (Style::Currency.X + Style::CurrencySpacing);
    auto& panel = Placed(name, bar, {0.0f, 0.5f}, {x, 0.0f}, Style::Currency);
    panel.Add<Image>("dialog_panel").SetColor(Style::Panel);
    auto& button = panel.Add<Platform::Ui::Button>();
    BattlePassScreenParts::Clicky(panel);
    StaticId(panel, id);
    auto& icon = Picture("Icon", panel, {0.0f, 0.5f}, {6.0f, 0.0f}, Style::CurrencyIcon);
    auto& amount = Platform::Ui::Label("Amount", panel, Style::Amount);
    // The amount gets the space between icon and badge: 72 + 12 = 84 units are kept free on the
    // left and 44 + 10 = 54 on the right.
    amount.Node().Stretch(Padding::Left(Style::CurrencyIcon.X + 12.0f) + Padding::Right(Style::Plus.X + 10.0f));
    auto& plus = Placed("Plus", panel, {1.0f, 0.5f}, {-6.0f, 0.0f}, Style::Plus);
    // The badge takes no taps of its own, so a tap on it goes to the panel's button.
    plus.Add<Image>("button").SetColor(Style::Green).SetRaycastTarget(false);
    Platform::Ui::Label("Text", plus, Style::PlusText, "+").Node().Stretch();
    return {icon, amount, button};
}

// The controller is made on the first call and shared by later ones, so it must hold nothing that
// belongs to a single banner.
std::shared_ptr<const Platform::Ui::AnimatorController> BannerAnimations() {
    using namespace Platform::Ui;
    static const auto controller = [] {
        auto made = std::make_shared<AnimatorController>();
        // The single key at 0 keeps the banner inactive for as long as Idle plays.
        made->AddState({"Idle", 0.0f, true, 1.0f, {{"Banner", AnimatedProperty::Active, Curve({CurveKey{0.0f, 0.0f}})}}});
        // The state name is the constant that NotificationView plays. With BannerSeconds at 3,
        // alpha rises until 0.2, holds until 2.7 and reaches 0 at 3.0; a duration under 0.5 would
        // put the keys out of order.
        made->AddState({NotificationView::ShowState, Style::BannerSeconds, false, 1.0f,
                        {{"Banner", AnimatedProperty::Active, Curve({CurveKey{0.0f, 1.0f}})},
                         {"Banner", AnimatedProperty::Alpha,
                          Curve({CurveKey{0.0f, 0.0f}, CurveKey{0.2f, 1.0f}, CurveKey{Style::BannerSeconds - 0.3f, 1.0f},
                                 CurveKey{Style::BannerSeconds, 0.0f}})}}});
        made->AddTransition({NotificationView::ShowState, "Idle", {}, 1.0f, 0.0f});
        return made;
    }();
    return controller;
}

// The animator and the view sit on the holder, which stays active, while the curves switch its
// child on and off.
NotificationView& BuildBanner(RectTransform& root) {
    using namespace Platform::Ui;
    auto& holder = Placed("Notification", root, {0.5f, 1.0f}, {0.0f, -(Style::TopHeight + 20.0f)}, Style::Banner);
    auto& animator = holder.Add<Animator>(BannerAnimations());
    // The name must match the "Banner" target in the animation curves.
    auto& banner = Child("Banner", holder).Stretch();
    banner.Add<CanvasGroup>();
    banner.Add<Image>("tooltip_frame").SetColor(Style::Panel).SetRaycastTarget(false);
    auto& icon = Picture("Icon", banner, {0.0f, 0.5f}, {25.0f, 0.0f}, Style::BannerIcon);
    auto& header = Label("Header", banner, Style::Header);
    // Text starts at 160, clear of the icon that ends at 25 + 110 = 135, and is 810 wide, which
    // leaves 30 on the right. The header spans 15 to 65 from the top and the description 70 to 146
    // of the 160 high banner.
    header.Node().Pin({0.0f, 1.0f}, {160.0f, -15.0f}, {Style::Banner.X - 190.0f, 50.0f});
    auto& description = Label("Description", banner, Style::Description);
    description.Node().Pin({0.0f, 1.0f}, {160.0f, -70.0f}, {Style::Banner.X - 190.0f, 76.0f});
    banner.Owner().SetActive(false);
    return holder.Owner().AddComponent<NotificationView>(NotificationView::Parts{icon, header, description, animator});
}

void BuildTooltips(RectTransform& root) {
    auto& holder = Platform::Ui::Child("Tooltips", root).Stretch();
    // The order must follow the fields of CommonScreenTooltips::Parts, because the hints are
    // passed on by index; a swap here would compile and mix them up.
    const char* names[] = {"FreeChest", "EventStartSoon", "EventStartNow", "EventEndSoon", "EventClaimReward", "BpMission", "TradeTooltip"};
    std::vector<Platform::Engine::GameObject*> hints;
    for (const char* name : names) {
        auto& hint = Placed(name, holder, {0.5f, 0.0f}, {0.0f, Style::BottomHeight + 10.0f}, Style::Tooltip);
        hint.Add<Image>("tooltip_frame").SetColor(Style::HintColor).SetRaycastTarget(false);
        hint.Owner().SetActive(false);
        hints.push_back(&hint.Owner());
    }
    holder.Owner().AddComponent<CommonScreenTooltips>(
        CommonScreenTooltips::Parts{*hints[0], *hints[1], *hints[2], *hints[3], *hints[4], *hints[5], *hints[6]});
}

// One row per tab: the type to match with the model's elements, the node name, the icon and the
// tutorial id.
struct TabLook {
    CommonScreen::BottomPanelElementType Type;
    const char* Name;
    const char* Icon;
    const char* Id;
};

}  // namespace

void CommonScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        namespace Ids = Tutorial::TutorialUiIds;
        root.Stretch();  // no picture of its own: the screen below takes the taps between the bars

        // Top bar: crown with the rank (the player info), three currencies, settings.
        auto& top = Placed("Top", root, {0.5f, 1.0f}, {0.0f, 0.0f}, {Style::Width, Style::TopHeight});
        top.Add<Image>().SetColor(Style::TopBar);
        auto& playerInfo = Placed("PlayerInfo", top, {0.0f, 0.5f}, {15.0f, 0.0f}, Style::Crown);
        // The clear image draws nothing but gives the button an area to tap.
        playerInfo.Add<Image>().SetColor(Color::Clear());
        auto& btnPlayerInfo = playerInfo.Add<Button>();
        BattlePassScreenParts::Clicky(playerInfo);
        StaticId(playerInfo, Ids::TopPlayerInfo);
        auto& crown = Picture("Crown", playerInfo, {0.5f, 0.5f}, {0.0f, 0.0f}, Style::Crown);
        auto& rank = Label("Rank", playerInfo, Style::Rank);
        rank.Node().Pin({0.5f, 0.0f}, {0.0f, 4.0f}, {Style::Crown.X, 52.0f});
        auto trade = Currency("Trade", top, 0, Ids::TopTrade);
        auto science = Currency("Science", top, 1, Ids::TopScience);
        auto hard = Currency("Crystals", top, 2, Ids::TopCrystals);
        auto& settings = Placed("Settings", top, {1.0f, 0.5f}, {-15.0f, 0.0f}, Style::Settings);
        settings.Add<Image>("button").SetColor(Style::Cell);
        auto& btnSettings = settings.Add<Button>();
        BattlePassScreenParts::Clicky(settings);
        StaticId(settings, Ids::TopSettings);
        Picture("Icon", settings, {0.5f, 0.5f}, {0.0f, 0.0f}, {70.0f, 70.0f}).SetSprite("settings");

        // The returned view is not needed: it subscribes to notifications in its own constructor.
        BuildBanner(root);

        // Tab bar, its tabs in screen order, and one locked hint above each tab.
        auto& bottom = Placed("Bottom", root, {0.5f, 0.0f}, {0.0f, 0.0f}, {Style::Width, Style::BottomHeight});
        bottom.Add<Image>().SetColor(Style::BottomBar);
        // The row order sets the place on screen, the hint number and the order in which BindTabs
        // counts.
        const TabLook looks[] = {{BottomPanelElementType::Industry, "Industry", "market", Ids::TabIndustry},
                                 {BottomPanelElementType::Cards, "Cards", "icon-cards", Ids::TabCards},
                                 {BottomPanelElementType::BattlePass, "BattlePass", "battlepass", Ids::TabBattlePass},
                                 {BottomPanelElementType::Event, "Event", "fair_stall", Ids::TabEvent},
                                 {BottomPanelElementType::Shop, "Shop", "charter_chest", Ids::TabShop}};
        auto& hints = Child("LockedHints", root).Stretch();
        std::vector<BottomItem> items;
        std::vector<Effects::DelayedDisable*> lockedHints;
        // Centre of the first tab: (1080 - 216 * 4) / 2 = 108, so the five centres are 108, 324,
        // 540, 756 and 972. A sixth row would give 0 and push the outer tabs half off the bar
        // unless TabPitch shrinks.
        const float firstX = (Style::Width - Style::TabPitch * static_cast<float>(std::size(looks) - 1)) / 2.0f;
        for (std::size_t i = 0; i < std::size(looks); ++i) {
            const float x = firstX + Style::TabPitch * static_cast<float>(i);
            auto& node = Child(looks[i].Name, bottom);
            auto& tab = Views::FooterPanelElement::Build(node, looks[i].Icon);
            // Pin takes the left edge while x is the centre, so half the width is subtracted. The
            // size is read from the node after Build has run on it.
            node.Pin({0.0f, 0.0f}, {x - node.SizeDelta().X / 2.0f, 0.0f}, node.SizeDelta());
            StaticId(node, looks[i].Id);
            items.push_back({&tab, looks[i].Type});

            // The hint stays on screen: clamped to the bar's width.
            const float hintX = std::clamp(x - Style::Hint.X / 2.0f, Style::HintMargin, Style::Width - Style::Hint.X - Style::HintMargin);
            // Named by bound position: the n-th bound tab shows "Hint<n>".
            const std::string hintName = "Hint" + std::to_string(i);
            auto& hint = Placed(hintName.c_str(), hints, {0.0f, 0.0f}, {hintX, Style::BottomHeight + 10.0f}, Style::Hint);
            hint.Add<Image>("tooltip_frame").SetColor(Style::HintColor).SetRaycastTarget(false);
            BattlePassScreenParts::KeyLabel("Text", hint, Style::HintText, LockedHintKey).Node().Stretch(Padding::All(12.0f));
            lockedHints.push_back(&hint.Owner().AddComponent<Effects::DelayedDisable>(2.0f));
            hint.Owner().SetActive(false);
        }

        BuildTooltips(root);

        // Comes last, when the widgets exist. The values are matched to Parts by position, and the
        // compiler cannot catch two buttons or two amounts swapped.
        root.Add<CommonScreen>(Parts{rank, crown, trade.Icon, trade.Amount, science.Icon, science.Amount, hard.Icon, hard.Amount,
                                     btnPlayerInfo, trade.Button, science.Button, hard.Button, btnSettings, std::move(items),
                                     std::move(lockedHints)});
    },
    // Above the tab screens, which come to the front of the screen layer when shown; below the
    // dialogs shown after it (it is shown first, at the start of play).
    Platform::Ui::Layer::Dialog);
}

}  // namespace UI::Screens::CommonScreen
