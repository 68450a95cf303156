/*
 * Builds the cheat screen's template and connects its widgets to a CheatScreenModel. Register
 * describes how the node tree is made and gives the resulting parts to the component. Bind drops
 * the subscriptions and rows of the previous model before it wires up the new one, so it can be
 * called repeatedly, and an empty model just clears the screen. The parts are held as weak
 * references, so they are tested before use.
 */
#include "Cheats/CheatScreen.h"

#include <vector>

#include "Cheats/CheatWidget.h"
#include "UI/Core/UIManager.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"
#include "ui/Builders.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"
#include "ui/Text.h"

namespace Cheats {

using Platform::Ui::RectTransform;
using Style = CheatScreenStyle;

CheatScreen::CheatScreen(Parts parts)
    : _busyLock(parts.BusyLock), _lblError(parts.LblError), _btnClose(parts.BtnClose), _cheatsContainer(parts.CheatsContainer) {}

void CheatScreen::Bind(std::shared_ptr<CheatScreenModel> model) {
    _disposableList.Dispose();
    auto* container = _cheatsContainer.Get();
    if (container) {
        std::vector<Platform::Engine::GameObject*> old;
        // The children are gathered first, so the walk by index does not depend on what Destroy
        // does to the child list.
        for (std::size_t i = 0; i < container->Owner().ChildCount(); ++i) old.push_back(&container->Owner().Child(i));
        for (auto* row : old) {
            // Hides the old row at once, even if its destruction takes effect later.
            row->SetActive(false);
            row->Destroy();
        }
    }
    if (!model) return;
    if (auto* label = _lblError.Get()) _disposableList += Util::ObservableExtension::BindText(model->Error(), *label);
    // Captures the weak reference rather than this, so a notification after the cover has gone
    // does nothing.
    _disposableList += model->IsBusy().Subscribe([lock = _busyLock](bool busy) {
        if (auto* cover = lock.Get()) cover->SetActive(busy);
    });
    if (auto* close = _btnClose.Get()) {
        // A weak pointer keeps the button's subscription from holding the model alive.
        _disposableList += close->Clicked().Subscribe([weak = std::weak_ptr<CheatScreenModel>(model)] {
            if (auto owner = weak.lock()) owner->Close();
        });
    }
    // Tested only here so that the error text, busy cover and close button work even without a
    // container.
    if (!container) return;
    for (const auto& command : model->Commands()) CheatWidget::Build(*container).Init(command, model);
}

void CheatScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(
        UI::Core::UIManager::ScreenSet, TemplateName,
        [](RectTransform& root) {
            using namespace Platform::Ui;
            root.Stretch();
            root.Add<Image>().SetColor(Style::Back).SetRaycastTarget(true);
            Label("Title", root, {Style::TitleFont, Color::White(), Alignment::MiddleLeft, false, TextOverflow::Shrink}, "Cheats")
                .Node()
                .Pin({0.0f, 1.0f}, {Style::Margin, -Style::Margin}, {700.0f, Style::HeaderHeight});
            const ButtonStyle closeStyle{"card_frame", Style::Close,
                                         {Style::TitleFont, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink},
                                         Padding::All(8.0f)};
            auto& close = TextButton("Close", root, closeStyle, "X");
            close.Node().Pin({1.0f, 1.0f}, {-Style::Margin, -Style::Margin}, Style::CloseSize);
            auto& error = Label("Error", root, {Style::ErrorFont, Style::ErrorColor, Alignment::MiddleLeft, true, TextOverflow::Shrink});
            // Sits 30 + 110 = 140 below the top edge and is 1080 - 2 * 30 = 1020 wide.
            error.Node().Pin({0.5f, 1.0f}, {0.0f, -(Style::Margin + Style::HeaderHeight)}, {1080.0f - 2 * Style::Margin, Style::ErrorHeight});

            auto list = ScrollList("List", root, {Axis::Vertical, Style::RowSpacing, Padding::All(Style::Margin)});
            // The list starts 30 + 110 + 90 = 230 from the top, just under the error label.
            list.Viewport.Stretch(Padding::Top(Style::Margin + Style::HeaderHeight + Style::ErrorHeight));

            // Added after the other children so that it lies over them; its raycast target keeps
            // input from the widgets below.
            auto& busy = Child("Busy", root).Stretch();
            busy.Add<Image>().SetColor(Style::Busy).SetRaycastTarget(true);
            Label("Label", busy, {Style::BusyFont, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink}, "Resetting...")
                .Node()
                .Stretch();
            // Starts hidden; from then on the busy subscription made in Bind switches it.
            busy.Owner().SetActive(false);

            root.Add<CheatScreen>(Parts{busy.Owner(), error, close, list.Content});
        },
        Platform::Ui::Layer::Dialog);
}

}  // namespace Cheats
