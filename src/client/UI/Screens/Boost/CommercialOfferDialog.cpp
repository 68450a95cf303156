/*
 * Builds the commercial offer dialog and binds it to its model. Register creates the panel from
 * top to bottom and passes the finished parts to the component, and OnBind subscribes those parts
 * to the model's properties. Data flows from the model to the bar, timer, labels and banner, and
 * only the two button taps flow back. The subscriptions share one list, which is cleared at the
 * start of each binding.
 */
#include "UI/Screens/Boost/CommercialOfferDialog.h"

#include <iterator>
#include <vector>

#include "Game/Assets/IconsManager.h"
#include "Localization/LText.h"
#include "UI/Core/UIManager.h"
#include "UI/Views/Elements/StateColorView.h"
#include "ui/Builders.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::Boost {

using Platform::Ui::RectTransform;
using Style = CommercialOfferStyle;

// Each part is kept through a weak reference, so the methods have to test it before use. Closing
// is left to the base class, which receives the close button inside parts.Dialog.
CommercialOfferDialog::CommercialOfferDialog(Parts parts)
    : AbstractDialog(parts.Dialog),
      _btnAdd(&parts.BtnAdd),
      _btnState(&parts.BtnState),
      _timer(&parts.Timer),
      _btnBattlePass(&parts.BtnBattlePass),
      _battlePassItem(&parts.BattlePassItem),
      _videoIcon(&parts.VideoIcon),
      _progressBarView(&parts.ProgressBarView),
      _noBpLabel(&parts.NoBpLabel),
      _bpLabel(&parts.BpLabel) {}

void CommercialOfferDialog::OnBind(const std::shared_ptr<CommercialOfferModel>& model) {
    // Subscriptions to the previous model end here, before the null check, so binding null stops
    // its updates and the button handlers.
    _disposableList.Dispose();
    if (!model) return;
    // The tap handlers hold the model weakly, so the dialog's subscriptions do not keep it alive;
    // a tap after the model is gone does nothing.
    std::weak_ptr<CommercialOfferModel> weak = model;
    // States 0 and 1 follow the order of Style::AddColors given to the StateColorView in Register:
    // entry 0 is for when time cannot be added, entry 1 for when it can.
    if (auto* state = _btnState.Get())
        _disposableList += model->CanSpeedup().Subscribe([state](bool can) { state->SetState(can ? 1 : 0); });
    if (auto* button = _btnBattlePass.Get())
        _disposableList += button->Clicked().Subscribe([weak] {
            if (auto bound = weak.lock()) bound->BattlePass();
        });
    if (auto* bar = _progressBarView.Get()) bar->Init(model->LeftProgress());
    if (auto* banner = _battlePassItem.Get())
        _disposableList += model->ShowBpBanner().Subscribe([banner](bool show) { banner->SetActive(show); });
    // One flag drives three nodes, so the two labels are never both switched on: a purchased pass
    // shows BpLabel alone, otherwise NoBpLabel appears with the video icon.
    _disposableList += model->BattlePassPurchased().Subscribe([this](bool purchased) {
        if (auto* label = _bpLabel.Get()) label->SetActive(purchased);
        if (auto* label = _noBpLabel.Get()) label->SetActive(!purchased);
        if (auto* icon = _videoIcon.Get()) icon->SetActive(!purchased);
    });
    if (auto* button = _btnAdd.Get())
        _disposableList += button->Clicked().Subscribe([weak] {
            if (auto bound = weak.lock()) bound->AddTime();
        });
    if (auto* timer = _timer.Get()) timer->Init(&model->TimeLeft());
    // The icon depends on the model's placement, so Register creates the image without a sprite
    // and it is filled in here on each binding.
    if (auto* icon = _videoIcon.Get())
        if (auto* image = icon->GetComponent<Platform::Ui::Image>())
            image->SetSprite(Game::Assets::IconsManager::GetIcon(model->Placement()).value_or(""));
}

void CommercialOfferDialog::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        root.Stretch();
        auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::PanelSize);
        // Made a raycast target so that taps on the panel's empty areas stop at the panel and do
        // not reach what lies behind it.
        panel.Add<Image>("dialog_panel").SetColor(Style::Panel).SetRaycastTarget(true);
        // Makes a label whose text comes from a localization key through an LText component, so no
        // text is set here. The label is returned so that the caller can place its node or keep it
        // as a part.
        const auto text = [&](const char* name, RectTransform& parent, const char* key, LabelStyle style) -> Platform::Ui::Text& {
            auto& label = Label(name, parent, style);
            label.Owner().AddComponent<Localization::LText>(key);
            return label;
        };
        // Anchored to the top centre of the panel. The Style distances are measured downwards as
        // positive numbers, hence the minus sign here and in the blocks below.
        text("Title", panel, TitleKey, {64.0f, Style::Gold, Alignment::MiddleCenter, false, TextOverflow::Shrink})
            .Node()
            .Pin({0.5f, 1.0f}, {0.0f, -Style::TitleY}, Style::TitleSize);
        text("Pitch", panel, PitchKey, {44.0f, Style::TextColor, Alignment::MiddleCenter, true, TextOverflow::Shrink})
            .Node()
            .Pin({0.5f, 1.0f}, {0.0f, -Style::PitchY}, Style::PitchSize);

        auto& fill = ProgressBar("Bar", panel, {"bar_back", Style::BarBack, "bar_fill", Style::BarFill});
        // The builder returns the fill, not the bar. The bar's own node is the fill's parent, so
        // the position and the ProgressBarView both go there.
        RectTransform::Of(fill.Owner())->Parent()->Pin({0.5f, 1.0f}, {0.0f, -Style::BarY}, Style::BarSize);
        auto& bar = RectTransform::Of(fill.Owner())->Parent()->Add<Views::Elements::ProgressBarView>(fill);

        auto& timerNode = Child("Timer", panel).Pin({0.5f, 1.0f}, {0.0f, -Style::TimerY}, Style::TimerSize);
        auto& timerLabel = Label("Label", timerNode, {44.0f, Style::TextColor, Alignment::MiddleCenter, false, TextOverflow::Shrink});
        timerLabel.Node().Stretch();
        auto& timer = timerNode.Add<Views::Elements::TimerView>(&timerLabel);

        // The add button: its colour tells whether time can be added; a row of the video icon
        // and one of the two labels.
        auto& add = Child("Add", panel).Pin({0.5f, 1.0f}, {0.0f, -Style::AddY}, Style::AddSize);
        auto& addBack = add.Add<Image>("button");
        auto& addButton = add.Add<Button>();
        // Recolours the button's background image. The colours are copied into a vector, and their
        // order must match the state numbers used in OnBind.
        auto& addState = add.Add<Views::Elements::StateColorView>(
            addBack, std::vector<Color>(std::begin(Style::AddColors), std::end(Style::AddColors)));
        auto& row = Child("Row", add).Stretch(Padding::All(14.0f));
        auto& group = row.Add<HorizontalLayoutGroup>();
        group.SetSpacing(16.0f);
        group.SetChildAlignment(Alignment::MiddleCenter);
        // The group sets the size of its children on both axes, so each child has to offer a
        // preferred size.
        group.SetChildControlSize(Axis::Horizontal, true);
        group.SetChildControlSize(Axis::Vertical, true);
        auto& video = Icon("VideoIcon", row, "");
        // The icon starts without a sprite that could give it a size, so its preferred width and
        // height are stated explicitly for the row.
        auto& videoSize = video.Node().Add<LayoutElement>();
        videoSize.SetPreferredWidth(Style::IconSize);
        videoSize.SetPreferredHeight(Style::IconSize);
        const LabelStyle buttonText{48.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
        // Both labels are created in the same row; OnBind chooses between them once the model
        // tells whether the pass is purchased.
        auto& watch = text("NoBpLabel", row, WatchKey, buttonText);
        auto& free = text("BpLabel", row, FreeKey, buttonText);

        // The premium pass banner.
        auto& banner = Child("BattlePass", panel).Pin({0.5f, 1.0f}, {0.0f, -Style::BannerY}, Style::BannerSize);
        banner.Add<Image>("card_frame").SetColor(Style::Banner);
        auto& bannerButton = banner.Add<Button>();
        text("Label", banner, BannerKey, {42.0f, Color::White(), Alignment::MiddleCenter, true, TextOverflow::Shrink})
            .Node()
            .Stretch(Padding::All(20.0f));

        // The caption is the multiplication sign used as a cross, so it needs no localization key.
        auto& close = TextButton("Close", panel,
                                 {"button_close", Style::CloseColor,
                                  {56.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink}, Padding::All(4.0f)},
                                 "\u00D7");
        // Pinned to the panel's top right corner, 20 units in from both edges.
        close.Node().Pin({1.0f, 1.0f}, {-20.0f, -20.0f}, Style::CloseSize);
        // Comes last because Parts gathers references to nodes made above. The owners of the
        // banner, icon and labels are passed rather than the components, as OnBind switches whole
        // objects on and off.
        root.Add<CommercialOfferDialog>(Parts{Core::DialogParts{panel, {&close}, Style::Dim}, addButton, addState, timer, bannerButton,
                                              banner.Owner(), video.Owner(), bar, watch.Owner(), free.Owner()});
    });
}

}  // namespace UI::Screens::Boost
