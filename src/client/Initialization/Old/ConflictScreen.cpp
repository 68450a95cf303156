/*
 * Builds the dialog that asks which of two saves to keep, and delivers the answer. Show wraps both
 * summaries and the callback in a new model and binds it; OnBind then gives each view its summary
 * and a handler that leads to Choose. Choose passes the answer to the model, which owns the
 * callback and gives it up on first use, and hides the dialog only if the model accepted it.
 * Register lays out the panel and adds the component last, since its constructor takes the panel
 * and both finished views.
 */
#include "Initialization/Old/ConflictScreen.h"

#include <utility>

#include "Localization/LText.h"
#include "UI/Core/UIManager.h"
#include "engine/GameObject.h"
#include "ui/Builders.h"
#include "ui/TemplateRegistry.h"

namespace Initialization::Old {

using Platform::Ui::RectTransform;
using Style = ConflictScreenStyle;

bool ConflictScreenModel::Resolve(const std::string& choice) {
    if (!_resolve) return false;
    // The callback is moved out before it runs, so a nested call to Resolve from inside it finds
    // nothing and returns false. The explicit reset is needed because a moved-from std::function
    // is not guaranteed to be empty.
    auto resolve = std::move(_resolve);
    _resolve = nullptr;
    resolve(choice);
    return true;
}

void ConflictScreen::Show(std::shared_ptr<const Logic::StateConflict::SmallState> stateA,
                          std::shared_ptr<const Logic::StateConflict::SmallState> stateB, std::function<void(const std::string&)> resolve) {
    Bind(std::make_shared<ConflictScreenModel>(std::move(stateA), std::move(stateB), std::move(resolve)));
    Show();
}

void ConflictScreen::OnBind(const std::shared_ptr<ConflictScreenModel>& model) {
    // Without a model both views get a null summary but still a handler; a tap then stops at the
    // _model check in Choose.
    if (auto* view = _viewA.Get()) view->Setup(model ? model->StateA : nullptr, [this] { Choose(ResolutionA); });
    if (auto* view = _viewB.Get()) view->Setup(model ? model->StateB : nullptr, [this] { Choose(ResolutionB); });
}

void ConflictScreen::Choose(const char* choice) {
    if (!_model || !IsShown() || IsHiding()) return;
    // The callback runs first, while the dialog is still shown, and hiding follows.
    if (_model->Resolve(choice)) Hide();
}

void ConflictScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    SmallStateView::Register(registry);
    registry.Register(UI::Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        root.Stretch();
        auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::PanelSize);
        panel.Add<Image>().SetColor(Style::Panel).SetRaycastTarget(true);
        // 940 - 2 * 40 = 860, which is also the width of a summary view, so the texts and both
        // summaries line up.
        const float inner = Style::PanelSize.X - 2 * Style::Margin;

        auto& title = Label("Title", panel, {Style::TitleFont, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink});
        title.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::Margin}, {inner, 90.0f});
        title.Owner().AddComponent<Localization::LText>("conflict.title");
        auto& message = Label("Message", panel, {Style::MessageFont, Style::MessageColor, Alignment::MiddleCenter, true, TextOverflow::Shrink});
        message.Node().Pin({0.5f, 1.0f}, {0.0f, -(Style::Margin + 100.0f)}, {inner, 110.0f});
        message.Owner().AddComponent<Localization::LText>("conflict.message");

        auto& viewA = SmallStateView::Build(panel, "A");
        RectTransform::Of(viewA.Owner())->Pin({0.5f, 1.0f}, {0.0f, -(Style::Margin + 240.0f)}, SmallStateViewStyle::Size);
        auto& viewB = SmallStateView::Build(panel, "B");
        RectTransform::Of(viewB.Owner())->Pin({0.5f, 0.0f}, {0.0f, Style::Margin + 70.0f}, SmallStateViewStyle::Size);

        root.Add<ConflictScreen>(UI::Core::DialogParts{panel, {}, Style::Dim}, viewA, viewB);
    });
}

}  // namespace Initialization::Old
