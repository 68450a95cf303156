/*
 * Builds the dialog's node tree once and binds it anew to the data of each opening. Register
 * stores a builder that creates the children and adds the screen last, with references to them.
 * OnBind releases the old bindings, picks the blocks to show from which of the purchase and
 * mission data exist, then subscribes the labels, the claim button and its colour. Those
 * subscriptions collect in _disposableList, while the contents block and the purchase button hold
 * their own, so Release has to dispose all three before it drops _data.
 */
#include "UI/Screens/ChestMissionInfo/ChestMissionInfoScreen.h"

#include <iterator>
#include <string>
#include <vector>

#include "UI/Core/UIManager.h"
#include "UI/Screens/BattlePass/BattlePassScreenParts.h"
#include "UI/Screens/ChestMissionInfo/ChestMissionInfoStyle.h"
#include "UI/Text/Formatter.h"
#include "UI/Views/Elements/StateColorView.h"
#include "Util/ObservableExtension.h"
#include "ui/Builders.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::ChestMissionInfo {

using Platform::Ui::RectTransform;
using Style = ChestMissionInfoStyle;
using Parts = ChestMissionInfoScreen::Parts;

ChestMissionInfoScreen::ChestMissionInfoScreen(const Parts& parts)
    : AbstractDialog(parts.Dialog),
      _headerIcon(&parts.HeaderIcon),
      _header(&parts.Header),
      _subHeader(&parts.SubHeader),
      _contentView(&parts.ContentView),
      _missionView(&parts.MissionView),
      _icon(&parts.Icon),
      _lblMission(&parts.LblMission),
      _lblMissionProgress(&parts.LblMissionProgress),
      _btnPurchase(&parts.BtnPurchase),
      _btnClaim(&parts.BtnClaim),
      _claimState(&parts.ClaimState) {}

// Can run repeatedly, as before a bind, after hiding and on destruction. The data goes last
// because the bindings read its properties until they are disposed.
void ChestMissionInfoScreen::Release() {
    _disposableList.Dispose();
    if (auto* content = _contentView.Get()) content->Dispose();
    if (auto* purchase = _btnPurchase.Get()) purchase->Dispose();
    _data.reset();
}

void ChestMissionInfoScreen::OnBind(const std::shared_ptr<UI::Models::ChestInfo::ChestMissionInfoModel>& model) {
    using Util::ObservableExtension;
    // Runs before the null checks, so a null model or a model without data still ends the old
    // bindings; the dialog's nodes are then left as they were.
    Release();
    _data = model ? model->Data() : nullptr;
    if (!_data) return;
    const auto purchase = _data->PurchaseBtnData();
    const auto mission = _data->MissionData();
    // The two buttons occupy the same place, so their conditions are exact opposites. The mission
    // block depends on the mission data alone.
    if (auto* claim = _btnClaim.Get()) claim->Owner().SetActive(!purchase);
    if (auto* button = _btnPurchase.Get()) button->Owner().SetActive(purchase != nullptr);
    if (auto* block = _missionView.Get()) block->SetActive(mission != nullptr);

    if (auto* header = _header.Get()) _disposableList += ObservableExtension::BindText<std::string>(_data->Name(), *header);
    if (auto* sub = _subHeader.Get()) _disposableList += ObservableExtension::BindText<std::string>(_data->SubName(), *sub);
    if (auto* icon = _headerIcon.Get()) icon->SetSprite(_data->Icon().value_or(""));

    if (purchase)
        if (auto* button = _btnPurchase.Get()) button->Init(*purchase);
    if (mission) {
        if (auto* claim = _btnClaim.Get()) {
            // The click handler holds the mission weakly, so the subscription does not keep it
            // alive. Once locked, the mission lives until ClickMission returns, even if the click
            // leads to Release.
            std::weak_ptr<UI::Models::ProductionScreen::IMissionItemData> weak = mission;
            _disposableList += claim->Clicked().Subscribe([weak] {
                if (auto bound = weak.lock()) bound->ClickMission();
            });
        }
        if (auto* icon = _icon.Get()) icon->SetSprite(mission->TargetIcon().value_or(""));
        if (auto* label = _lblMission.Get())
            _disposableList += ObservableExtension::BindText<std::string>(mission->Description(), *label);
        if (auto* progress = _lblMissionProgress.Get()) {
            Platform::Engine::WeakRef<Platform::Ui::Text> label(progress);
            // The target is formatted once and captured as a string, so only the current amount is
            // live; a changed target shows at the next bind.
            const std::string target = UI::Text::Formatter::Format(mission->TargetAmount(), 4);
            _disposableList += mission->CurrentAmount().Subscribe([label, target](const UI::Models::ProductionScreen::IMissionItemData::BigDouble& current) {
                if (auto* text = label.Get()) text->SetString(UI::Text::Formatter::Format(current, 4) + " / " + target);
            });
        }
        // The handler gets its own copy of the weak reference instead of the screen's this
        // pointer, so it depends on neither the screen nor the view being alive.
        Platform::Engine::WeakRef<UI::Views::Elements::AbstractStateView> state = _claimState;
        _disposableList += mission->Completed().Subscribe([state](bool completed) {
            // The state is an index into Style::ClaimStates: false gives 0, the grey entry, and
            // true gives 1, the green one.
            if (auto* view = state.Get()) view->SetState(completed ? 1 : 0);
        });
    }
    // Release has already disposed the block in this same call, which its Init relies on when it
    // is not the tooltip form.
    if (auto* content = _contentView.Get()) content->Init(_data->ChestContent());
}

void ChestMissionInfoScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        using BattlePass::BattlePassScreenParts;
        root.Stretch();
        auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::PanelSize);
        panel.Add<Image>("dialog_panel").SetColor(Style::Panel).SetRaycastTarget(true);
        // Style tops count downwards from the panel's top while the y offset grows upwards, hence
        // the minus: HeaderY 250 becomes an offset of -250. The blocks are stacked by these
        // numbers alone, for example the content from 400 to 1010 and the mission from 1030 to
        // 1180, so a taller block means moving those below it.
        const auto top = [&](RectTransform& node, float y, Vector2 size) { node.Pin({0.5f, 1.0f}, {0.0f, -y}, size); };

        auto& headerIcon = Icon("HeaderIcon", panel, "");
        headerIcon.SetPreserveAspect(true);
        top(headerIcon.Node(), Style::HeaderIconY, Style::HeaderIcon);
        auto& header = Label("Header", panel, Style::Header);
        top(header.Node(), Style::HeaderY, Style::HeaderSize);
        auto& subHeader = Label("SubHeader", panel, Style::SubHeader);
        top(subHeader.Node(), Style::SubHeaderY, Style::SubHeaderSize);
        auto& close = TextButton("Close", panel, {"button_close", Style::CloseColor, Style::Close, Padding::All(4.0f)}, "\u00D7");
        close.Node().Pin({1.0f, 1.0f}, {-20.0f, -20.0f}, Style::CloseSize);
        BattlePassScreenParts::Clicky(close.Node());

        auto& contentRoot = Child("Content", panel);
        auto& content = ChestContentView::Build(contentRoot);
        top(contentRoot, Style::ContentY, Style::ContentSize);

        auto& mission = Child("Mission", panel);
        top(mission, Style::MissionY, Style::MissionSize);
        mission.Add<Image>().SetColor(Style::MissionBack);
        auto& icon = Icon("Icon", mission, "");
        icon.SetPreserveAspect(true);
        icon.Node().Pin({0.0f, 0.5f}, {20.0f, 0.0f}, Style::MissionIcon);
        // The icon's left margin of 20, its width of 110 and another 20 put the texts at 150; with
        // a width of 640 they end at 790 of the block's 820.
        const float textX = 40.0f + Style::MissionIcon.X;
        auto& goal = Label("Goal", mission, Style::MissionText);
        // Half a text height up here and down for the progress: offsets of 35 and -35 make the two
        // 70 high lines meet at the block's middle.
        goal.Node().Pin({0.0f, 0.5f}, {textX, Style::MissionTextSize.Y / 2}, Style::MissionTextSize);
        auto& progress = Label("Progress", mission, Style::MissionProgress);
        progress.Node().Pin({0.0f, 0.5f}, {textX, -Style::MissionTextSize.Y / 2}, Style::MissionTextSize);

        auto& purchaseRoot = Child("Purchase", panel);
        top(purchaseRoot, Style::ButtonY, Style::ButtonSize);
        auto& purchase = Views::Elements::ShopPurchaseButton::Build(
            purchaseRoot, std::vector<Color>(std::begin(Style::PurchaseColors), std::end(Style::PurchaseColors)), Style::ButtonLabel,
            Style::ButtonIcon);
        BattlePassScreenParts::Clicky(purchaseRoot);

        auto& claimRoot = Child("Claim", panel);
        top(claimRoot, Style::ButtonY, Style::ButtonSize);
        auto& claimBack = claimRoot.Add<Image>("button");
        auto& claim = claimRoot.Add<Button>();
        // Tints the button's own back image, so the image has to be added before this view. The
        // colours must stay in the order of the states that OnBind sets.
        auto& claimState = claimRoot.Add<Views::Elements::StateColorView>(
            claimBack, std::vector<Color>(std::begin(Style::ClaimStates), std::end(Style::ClaimStates)));
        BattlePassScreenParts::KeyLabel("Label", claimRoot, Style::ButtonLabel, ClaimKey).Node().Stretch(Padding::All(14.0f));
        BattlePassScreenParts::Clicky(claimRoot);

        // Added last because the constructor takes the finished parts by reference. The close
        // button goes to the base dialog through DialogParts, so this class keeps no member for
        // it.
        root.Add<ChestMissionInfoScreen>(Parts{Core::DialogParts{panel, {&close}, Style::Dim}, headerIcon, header, subHeader, content,
                                               mission.Owner(), icon, goal, progress, purchase, claim, claimState});
    });
}

}  // namespace UI::Screens::ChestMissionInfo
