/*
 * Keeps one argument value per parameter beside the text on screen, and hands those values to the
 * model when the button is tapped. Build makes the nodes and the component; Init must follow,
 * since until then Use returns false and Edit and Choose throw. Init fills the arguments from the
 * declared defaults, then builds the boxes. Edit and Choose later change one argument through
 * ConvertParam. Arguments and views share the parameter's index, which ties a box to its value.
 */
#include "Cheats/CheatWidget.h"

#include <utility>

#include "engine/GameObject.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "text/NumberText.h"
#include "ui/Builders.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace Cheats {

namespace {

using namespace Platform::Ui;
using Style = CheatWidgetStyle;

constexpr Color RowColor = Color::Rgba(0x232733FF);
constexpr Color UseColor = Color::Rgba(0x3C6E9EFF);
constexpr Color InputColor = Color::Rgba(0x11141BFF);
constexpr Color DropdownColor = Color::Rgba(0x4A3F6BFF);
constexpr Color HintColor = Color::Rgba(0x9097A3FF);

// The text an argument shows.
std::string Shown(const CheatValue& value) {
    // One exact overload per alternative of CheatValue, so a float picks its own formatter rather
    // than being widened to double and going through FormatGeneral.
    struct {
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(std::int32_t number) const { return std::to_string(number); }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(double number) const { return Platform::Text::FormatGeneral(number); }
        std::string operator()(float number) const { return Platform::Text::FormatShortest(number); }
    } show;
    return std::visit(show, value);
}

const char* TypeName(CheatParameterType type) {
    switch (type) {
        case CheatParameterType::Int:
        case CheatParameterType::Long: return "a whole number";
        case CheatParameterType::Double:
        case CheatParameterType::Float: return "a number";
        case CheatParameterType::String: break;
    }
    return "text";
}

// An argument's box: its hint (the parameter's name) above its value.
Text& ArgumentBox(const char* name, RectTransform& parent, std::size_t index, Color color, const std::string& hint) {
    // The button column comes first, then the boxes at a fixed step of 260 + 16 = 276: index 0
    // starts at 360 + 16 = 376, index 1 at 652, index 2 at 928.
    const float left = Style::ButtonWidth + Style::Spacing + static_cast<float>(index) * (Style::ParamWidth + Style::Spacing);
    auto& box = Child(name, parent).Pin({0.0f, 0.5f}, {left, 0.0f}, {Style::ParamWidth, Style::Height - 20.0f});
    // The frame takes the raycasts, so that a button put on the box, as BuildDropdown does, can be
    // tapped across its whole area.
    box.Add<Image>("card_frame").SetColor(color).SetRaycastTarget(true);
    Label("lblHint", box, {Style::HintFont, HintColor, Alignment::UpperLeft, false, TextOverflow::Shrink}, hint)
        .Node()
        .Stretch(Padding{12.0f, 12.0f, 8.0f, 80.0f});
    auto& value = Label("Value", box, {Style::ValueFont, Color::White(), Alignment::MiddleLeft, false, TextOverflow::Shrink});
    value.Node().Stretch(Padding{12.0f, 12.0f, 44.0f, 8.0f});
    return value;
}

}  // namespace

CheatWidget::CheatWidget(Parts parts) : _btnUse(parts.BtnUse), _useLabel(parts.UseLabel), _params(parts.Params) {
    // The handler holds a bare this, so its subscription goes into the list that OnDestroy
    // disposes.
    _subscriptions += parts.BtnUse.Clicked().Subscribe([this] { Use(); });
}

CheatWidget& CheatWidget::Build(RectTransform& parent) {
    auto& row = Child("Cheat", parent);
    row.Add<LayoutElement>().SetPreferredHeight(Style::Height);
    row.Add<Image>().SetColor(RowColor);
    const ButtonStyle useStyle{"card_frame", UseColor,
                               {Style::ButtonFont, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink},
                               Padding::All(10.0f)};
    auto& use = TextButton("Use", row, useStyle, "");
    use.Node().Pin({0.0f, 0.5f}, {10.0f, 0.0f}, {Style::ButtonWidth - 20.0f, Style::Height - 20.0f});
    auto& label = *use.Node().Find("Label")->Owner().GetComponent<Text>();
    auto& params = Child("Params", row).Stretch();
    return row.Owner().AddComponent<CheatWidget>(Parts{use, label, params});
}

void CheatWidget::Init(const CheatCommand& command, std::shared_ptr<CheatScreenModel> owner) {
    // Checked first, so an empty owner throws before the row's state changes. Holding the model
    // also keeps alive the command that _method points to.
    _owner = Platform::NotNull(std::move(owner), "owner");
    _method = &command;
    if (auto* label = _useLabel.Get()) label->SetString(command.Name);
    _args.clear();
    _views.clear();
    for (const auto& parameter : command.Parameters) _args.push_back(parameter.Default);
    // Sized in full before the loop, because BuildInput and BuildDropdown index into the views and
    // Choose checks its index against the arguments.
    _views.resize(command.Parameters.size());
    for (std::size_t i = 0; i < command.Parameters.size(); ++i) {
        if (command.Parameters[i].Choices) BuildDropdown(i, command.Parameters[i]);
        else BuildInput(i, command.Parameters[i]);
    }
}

void CheatWidget::BuildInput(std::size_t index, const CheatParameter& parameter) {
    auto* params = _params.Get();
    if (!params) return;
    auto& value = ArgumentBox("Input", *params, index, InputColor, parameter.Name);
    if (parameter.Default) value.SetString(Shown(*parameter.Default));
    _views[index].Value = value;
}

void CheatWidget::BuildDropdown(std::size_t index, const CheatParameter& parameter) {
    auto* params = _params.Get();
    if (!params) return;
    auto& value = ArgumentBox("Dropdown", *params, index, DropdownColor, parameter.Name);
    auto& view = _views[index];
    view.Value = value;
    view.Choices = parameter.Choices();
    // Taking the first choice replaces any declared default. An empty list skips this, as Choose
    // would reject option 0, and the argument keeps its default or stays without a value.
    if (!view.Choices.empty()) Choose(index, 0);
    auto& button = value.Node().Parent()->Owner().AddComponent<Button>();
    // The handler looks the view up by index at each tap and steps with wrap-around: of three
    // choices, 2 goes to (2 + 1) % 3 = 0. The empty check also keeps the modulo from dividing by
    // zero.
    _subscriptions += button.Clicked().Subscribe([this, index] {
        const auto& choices = _views[index].Choices;
        if (!choices.empty()) Choose(index, (_views[index].Chosen + 1) % choices.size());
    });
}

CheatValue CheatWidget::ConvertParam(CheatParameterType type, std::string_view text) {
    switch (type) {
        case CheatParameterType::Int: return Platform::Text::ParseInt32(text);
        case CheatParameterType::Long: return Platform::Text::ParseInt64(text);
        case CheatParameterType::Double: return Platform::Text::ParseDouble(text);
        case CheatParameterType::Float: return static_cast<float>(Platform::Text::ParseDouble(text));
        case CheatParameterType::String: break;
    }
    return std::string(text);
}

CheatInputKind CheatWidget::InputKind(CheatParameterType type) {
    switch (type) {
        case CheatParameterType::Int:
        case CheatParameterType::Long: return CheatInputKind::Integer;
        case CheatParameterType::Double:
        case CheatParameterType::Float: return CheatInputKind::Decimal;
        case CheatParameterType::String: break;
    }
    return CheatInputKind::Standard;
}

void CheatWidget::Edit(std::size_t parameter, std::string_view text) {
    if (!_method || parameter >= _args.size()) throw Platform::ArgumentOutOfRangeError("No parameter " + std::to_string(parameter));
    const auto& declared = _method->Parameters[parameter];
    if (auto* value = _views[parameter].Value.Get()) value->SetString(std::string(text));
    try {
        // ConvertParam throws before the assignment happens, so a bad entry keeps the earlier
        // value: with SetRank's default of 1, entering 12a shows 12a in the box and an error on
        // the model, while a run would still use 1.
        _args[parameter] = ConvertParam(declared.Type, text);
    } catch (const Platform::Error&) {
        _owner->ShowError("The parameter '" + declared.Name + "' takes " + TypeName(declared.Type) + ": '" + std::string(text) + "'");
    }
}

void CheatWidget::Choose(std::size_t parameter, std::size_t option) {
    // The order of the checks matters: _views has as many entries as _args, so it is indexed only
    // once the parameter is known to be in range.
    if (!_method || parameter >= _args.size() || option >= _views[parameter].Choices.size())
        throw Platform::ArgumentOutOfRangeError("No option " + std::to_string(option) + " of parameter " + std::to_string(parameter));
    auto& view = _views[parameter];
    view.Chosen = option;
    _args[parameter] = ConvertParam(_method->Parameters[parameter].Type, view.Choices[option]);
    if (auto* value = view.Value.Get()) value->SetString(view.Choices[option]);
}

bool CheatWidget::Use() {
    if (!_method || !_owner) return false;
    return _owner->Run(*_method, _args);
}

}  // namespace Cheats
