#pragma once

// ConflictScreen: the save-conflict dialog, the template "ConflictScreen" of the "Screens" set: a
// title, a line asking which save to keep, and the two summaries (SmallStateView "A" above, "B"
// below). Show(a, b, resolve) sets both views up, A's button resolving "a" and B's "b", binds
// them as its model and plays "Show"; a choice calls resolve once and hides the dialog ("Hide",
// whose end deactivates it). Taps after the first choice, or while hiding, do nothing. It has no
// close button: the start-up waits for a choice.

#include <functional>
#include <memory>
#include <string>

#include "Initialization/Old/IConflictDialog.h"
#include "Initialization/Old/SmallStateView.h"
#include "UI/Core/AbstractDialog.h"
#include "UI/Core/AbstractDialogModel.h"
#include "engine/WeakRef.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace Initialization::Old {

struct ConflictScreenStyle {
    using Color = Platform::Ui::Color;
    using Vector2 = Platform::Ui::Vector2;
    static constexpr Color Dim = Color::Rgba(0x000000B3);
    static constexpr Vector2 PanelSize{940.0f, 1500.0f};
    static constexpr Color Panel = Color::Rgba(0x2B3040FF);
    static constexpr float Margin = 40.0f;
    static constexpr float TitleFont = 60.0f;
    static constexpr float MessageFont = 40.0f;
    static constexpr Color MessageColor = Color::Rgba(0xC9CED8FF);
};

// What the dialog shows: the two summaries and where the choice goes.
class ConflictScreenModel final : public UI::Core::AbstractDialogModel {
public:
    ConflictScreenModel(std::shared_ptr<const Logic::StateConflict::SmallState> stateA, std::shared_ptr<const Logic::StateConflict::SmallState> stateB,
                        std::function<void(const std::string&)> resolve)
        : StateA(std::move(stateA)), StateB(std::move(stateB)), _resolve(std::move(resolve)) {}

    void Close() override {}
    // Hands the choice over once; false when one was handed over before.
    bool Resolve(const std::string& choice);

    const std::shared_ptr<const Logic::StateConflict::SmallState> StateA;
    const std::shared_ptr<const Logic::StateConflict::SmallState> StateB;

private:
    std::function<void(const std::string&)> _resolve;
};

class ConflictScreen final : public UI::Core::AbstractDialog<ConflictScreenModel>, public IConflictDialog {
public:
    static constexpr const char* TemplateName = "ConflictScreen";
    static constexpr const char* ResolutionA = "a";
    static constexpr const char* ResolutionB = "b";

    ConflictScreen(UI::Core::DialogParts dialog, SmallStateView& viewA, SmallStateView& viewB)
        : AbstractDialog(dialog), _viewA(&viewA), _viewB(&viewB) {}

    static void Register(Platform::Ui::TemplateRegistry& registry);

    using AbstractDialog::Show;
    void Show(std::shared_ptr<const Logic::StateConflict::SmallState> stateA, std::shared_ptr<const Logic::StateConflict::SmallState> stateB,
              std::function<void(const std::string&)> resolve) override;

protected:
    void OnBind(const std::shared_ptr<ConflictScreenModel>& model) override;

private:
    void Choose(const char* choice);

    Platform::Engine::WeakRef<SmallStateView> _viewA;
    Platform::Engine::WeakRef<SmallStateView> _viewB;
};

}  // namespace Initialization::Old
