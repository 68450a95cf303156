#pragma once

// CheatWidget: one row of the cheat screen: the command's button (labelled with its name) and one
// argument view per parameter under its "Params" node, in order:
// - a parameter with choices: a drop-down ("Dropdown"): its "lblHint" shows the parameter's name,
//   its "Value" the chosen option; the first choice is taken at Init, and each tap moves to the
//   next (Choose picks one directly);
// - any other: an input ("Input"): "lblHint" the parameter's name, "Value" the text; it starts
//   from the declared default (empty without one). Each edit (Edit) converts the text to the
//   parameter's type; text that does not convert leaves the argument as it was and shows the
//   error on the model. InputKind tells the characters an input takes (digits for whole
//   numbers, a decimal number for the others, anything for text).
// The button runs the command with the current arguments through the model, which shows any
// failure (an argument never given among them).

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Cheats/CheatScreenModel.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"

namespace Platform::Ui {
class Button;
class RectTransform;
class Text;
}  // namespace Platform::Ui

namespace Cheats {

enum class CheatInputKind { Standard, Integer, Decimal };

struct CheatWidgetStyle {
    static constexpr float Height = 150.0f;
    static constexpr float ButtonWidth = 360.0f;
    static constexpr float ParamWidth = 260.0f;
    static constexpr float Spacing = 16.0f;
    static constexpr float HintFont = 24.0f;
    static constexpr float ValueFont = 34.0f;
    static constexpr float ButtonFont = 34.0f;
};

class CheatWidget final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::Ui::Button& BtnUse;
        Platform::Ui::Text& UseLabel;
        Platform::Ui::RectTransform& Params;
    };

    explicit CheatWidget(Parts parts);

    // Builds a row under `parent` (a node "Cheat") with its widget, not yet initialised.
    static CheatWidget& Build(Platform::Ui::RectTransform& parent);

    // `command` must be one of `owner`'s (it is kept by reference). Throws ArgumentNullError for
    // an empty owner.
    void Init(const CheatCommand& command, std::shared_ptr<CheatScreenModel> owner);

    // The text converted to `type`: 32- or 64-bit whole numbers, doubles, floats (the double
    // narrowed), text as it is. FormatError (or OverflowError) when it does not convert.
    static CheatValue ConvertParam(CheatParameterType type, std::string_view text);
    static CheatInputKind InputKind(CheatParameterType type);

    void Edit(std::size_t parameter, std::string_view text);
    void Choose(std::size_t parameter, std::size_t option);
    // Runs the command with the current arguments; false when it failed.
    bool Use();

    const std::vector<std::optional<CheatValue>>& Args() const { return _args; }

protected:
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    struct ArgumentView {
        Platform::Engine::WeakRef<Platform::Ui::Text> Value;
        std::vector<std::string> Choices;
        std::size_t Chosen = 0;
    };

    void BuildInput(std::size_t index, const CheatParameter& parameter);
    void BuildDropdown(std::size_t index, const CheatParameter& parameter);

    Platform::Engine::WeakRef<Platform::Ui::Button> _btnUse;
    Platform::Engine::WeakRef<Platform::Ui::Text> _useLabel;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _params;
    const CheatCommand* _method = nullptr;
    std::shared_ptr<CheatScreenModel> _owner;
    std::vector<std::optional<CheatValue>> _args;
    std::vector<ArgumentView> _views;
    Platform::Rx::DisposableList _subscriptions;
};

}  // namespace Cheats
