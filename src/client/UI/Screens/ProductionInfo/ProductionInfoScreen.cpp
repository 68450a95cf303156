/*
 * Binds the dialog's header and its two blocks to the model's data, and registers the template
 * that builds them. The builder lambda creates the node tree first and then adds the screen
 * component, which keeps weak references to the parts. OnBind starts from a released state and
 * passes the data down to the upper block and the manager block. Dispose undoes this in both
 * blocks, so binding again, hiding and destruction all go through the same release.
 */
#include "UI/Screens/ProductionInfo/ProductionInfoScreen.h"

#include "Game/Assets/IconsManager.h"
#include "Localization/LocalizationFacade.h"
#include "Sound/SfxId.h"
#include "UI/Animations/ClickAnimation.h"
#include "UI/Core/UIManager.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"
#include "ui/Animator.h"
#include "ui/AnimatorController.h"
#include "ui/Builders.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::ProductionInfo {

using Platform::Ui::RectTransform;
using Style = ProductionInfoStyle;

ProductionInfoScreen::ProductionInfoScreen(Parts parts)
    : AbstractDialog(parts.Dialog),
      _lblTitle(&parts.LblTitle),
      _titleIcon(&parts.TitleIcon),
      _upperBlock(&parts.UpperBlock),
      _managerInfo(&parts.ManagerInfo) {}

// A null model, or one whose Data is still empty before Inject, leaves the screen released and
// unbound. Otherwise each part is bound on its own, so a part that has been destroyed is skipped
// without stopping the rest.
void ProductionInfoScreen::OnBind(const std::shared_ptr<ProductionInfoScreenModel>& model) {
    Dispose();
    _data = model ? model->Data() : nullptr;
    if (!_data) return;
    auto& name = Views::KeepLocale(_disposableList, Localization::LocalizationFacade::Resources().GetResourceName(_data->SelfId()));
    if (auto* title = _lblTitle.Get()) _disposableList += Util::ObservableExtension::BindText(name, *title);
    if (auto* icon = _titleIcon.Get()) icon->SetSprite(Game::Assets::IconsManager::GetItemIcon(_data->SelfId()).value_or(""));
    if (auto* upper = _upperBlock.Get()) upper->Init(*_data);
    if (auto* info = _managerInfo.Get()) {
        const auto& manager = _data->ManagerData();
        // The active state is set on every bind in both directions, so a block hidden for one
        // generator comes back for the next one that has a manager.
        info->Owner().SetActive(manager != nullptr);
        if (manager) info->Init(manager);
    }
}

// The blocks let go of the data's rows and values before _data drops this screen's share of them.
void ProductionInfoScreen::Dispose() {
    _disposableList.Dispose();
    if (auto* upper = _upperBlock.Get()) upper->Dispose();
    if (auto* info = _managerInfo.Get()) info->Dispose();
    _data.reset();
}

void ProductionInfoScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        root.Stretch();
        auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::PanelSize);
        panel.Add<Image>().SetColor(Style::Panel).SetRaycastTarget(true);

        // Header: the generator's icon and name, the close button.
        auto& titleIcon = Icon("TitleIcon", panel, "");
        titleIcon.Node().Pin({0.0f, 1.0f}, {Style::Margin, -Style::Margin}, Style::TitleIcon);
        titleIcon.SetRaycastTarget(false);
        // The title starts after the margin, the icon and another margin: 20 + 110 + 20 = 150. Its
        // width is 1000 - 150 - 100 - 40 = 710, so it ends at 860, 20 before the close button.
        const float titleX = Style::Margin * 2 + Style::TitleIcon.X;
        auto& title = Label("Title", panel, {Style::TitleFont, Color::White(), Alignment::MiddleLeft, false, TextOverflow::Shrink});
        title.Node().Pin({0.0f, 1.0f}, {titleX, -Style::Margin},
                         {Style::PanelSize.X - titleX - Style::CloseSize.X - 2 * Style::Margin, Style::TitleIcon.Y});
        auto& close = TextButton("Close", panel,
                                 {"card_frame", Style::Close,
                                  {Style::CloseFont, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink},
                                  Padding::All(4.0f)},
                                 "\u00D7");
        close.Node().Pin({1.0f, 1.0f}, {-Style::Margin, -Style::Margin}, Style::CloseSize);
        auto controller = std::make_shared<AnimatorController>();
        // The parameter is declared through ClickAnimation's own constant, so the animator and the
        // component agree on its name.
        controller->AddState({"Idle", 0.0f, true, 1.0f, {}}).AddParameter(Animations::ClickAnimation::Pressed, ParameterType::Bool);
        close.Node().Owner().AddComponent<Animations::ClickAnimation>(close.Node().Add<Animator>(controller),
                                                                      Sound::SfxId::ButtonDefault);

        // The block spans 150 to 970 from the panel's top, which leaves 1540 - 970 - 20 = 550 for
        // the manager block above its bottom margin.
        auto& upperRoot = Child("Upper", panel).Pin({0.5f, 1.0f}, {0.0f, -Style::UpperTop}, Style::UpperSize);
        auto& upper = ProductionScreenUpperBlock::Build(upperRoot);

        auto& managerRoot = Child("Manager", panel);
        auto& manager = Views::ManagerInfoView::Build(managerRoot);
        // Pinned after Build so that the size Build gave the root can be read back and kept.
        managerRoot.Pin({0.5f, 0.0f}, {0.0f, Style::ManagerBottom}, managerRoot.SizeDelta());

        root.Add<ProductionInfoScreen>(Parts{Core::DialogParts{panel, {&close}, Style::Dim}, title, titleIcon, upper, manager});
    });
}

}  // namespace UI::Screens::ProductionInfo
