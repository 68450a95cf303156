/*
 * Builds the settings dialog and connects its widgets to the settings data in both directions:
 * live values flow to the widgets, taps flow back as commands. The builder in Register creates the
 * widgets and hands them to the component, and OnBind wires them, using BindCustom and
 * BindStandard for the two kinds of switch. What a bind sets up is undone through one disposable
 * list, emptied at the next bind and on destroy. The command closures share ownership of the
 * model, which keeps the data they call alive while they are bound.
 */
#include "UI/Screens/Settings/SettingsScreen.h"

#include <string>
#include <utility>

#include "Localization/LText.h"
#include "UI/Core/UIManager.h"
#include "UI/Views/DialogCloseButton.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"
#include "ui/Builders.h"
#include "ui/Image.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::Settings {

using Platform::Ui::RectTransform;
using Style = SettingsStyle;

SettingsScreen::SettingsScreen(Parts parts)
    : AbstractDialog(parts.Dialog),
      _toggleMusic(&parts.ToggleMusic),
      _toggleSfx(&parts.ToggleSfx),
      _toggleNotifications(&parts.ToggleNotifications),
      _toggleCaravan(&parts.ToggleCaravan),
      _labelId(&parts.LabelId),
      _labelVersion(&parts.LabelVersion),
      _lblLanguage(&parts.LblLanguage),
      _buttonTerms(&parts.ButtonTerms),
      _buttonPolicy(&parts.ButtonPolicy),
      _btnLanguage(&parts.BtnLanguage),
      _btnCheats(&parts.BtnCheats) {}

void SettingsScreen::OnBind(const std::shared_ptr<Model>& model) {
    // Must come first: it also empties the click handlers of the custom toggles, so running it
    // after the new handlers are set would wipe them. With a null model the screen is left
    // unbound.
    _disposableList.Dispose();
    _data = model ? &model->Data() : nullptr;
    if (!_data) return;
    auto& data = *_data;
    using Util::ObservableExtension;
    if (auto* button = _btnLanguage.Get()) _disposableList += button->Clicked().Subscribe([model] { model->SelectLanguage(); });
    if (auto* button = _btnCheats.Get()) {
        // Capturing this is sound because OnDestroy disposes the list that holds the subscription.
        // The tap hides the button only until the next bind, which sets its visibility again.
        _disposableList += button->Clicked().Subscribe([this, model] {
            model->Cheats();
            if (auto* cheats = _btnCheats.Get()) cheats->Owner().SetActive(false);
        });
        button->Owner().SetActive(CheatsBuilt);  // only the cheat build binds the cheat screen
    }
    // The data's commands, each holding the model that owns the data.
    const auto command = [model](void (Models::Settings::ISettingsData::*run)()) {
        // The data is looked up at the tap, not at the bind. For example,
        // command(&Data::OnClickMusic) gives a closure that calls model->Data().OnClickMusic().
        return [model, run] { (model->Data().*run)(); };
    };
    using Data = Models::Settings::ISettingsData;
    BindCustom(_toggleMusic.Get(), data.ToggleMusic(), command(&Data::OnClickMusic));
    BindCustom(_toggleSfx.Get(), data.ToggleSfx(), command(&Data::OnClickSfx));
    BindStandard(_toggleNotifications.Get(), data.ToggleNotifications(), command(&Data::OnClickNotifications));
    BindStandard(_toggleCaravan.Get(), data.ToggleVibration(), command(&Data::OnClickVibration));
    if (auto* label = _labelId.Get()) _disposableList += ObservableExtension::BindText(data.LabelId(), *label);
    if (auto* label = _labelVersion.Get()) _disposableList += ObservableExtension::BindText(data.LabelVersion(), *label);
    if (auto* label = _lblLanguage.Get()) _disposableList += ObservableExtension::BindText(data.Language(), *label);
    if (auto* button = _buttonTerms.Get()) {
        // Clear drops every handler on the button, including any added outside this screen, so the
        // command below is the only one left. The language and cheat buttons are not cleared and
        // rely on the disposable list alone.
        button->Clicked().Clear();
        _disposableList += button->Clicked().Subscribe(command(&Data::OnClickTermsOfUse));
    }
    if (auto* button = _buttonPolicy.Get()) {
        button->Clicked().Clear();
        _disposableList += button->Clicked().Subscribe(command(&Data::OnClickPrivacyPolicy));
    }
}

void SettingsScreen::BindCustom(Views::CustomToggle* toggle, const Value& value, std::function<void()> command) {
    if (!toggle) return;
    // The handler holds a weak reference, so a value that arrives after the toggle is destroyed is
    // ignored.
    _disposableList += value.Subscribe([target = Platform::Engine::WeakRef<Views::CustomToggle>(toggle)](bool on) {
        if (auto* switcher = target.Get()) switcher->SetState(on);
    });
    toggle->SetOnClick(std::move(command));
    // SetOnClick returns no subscription to keep, so this entry does the undoing: when the list is
    // disposed it sets an empty handler, which stops further taps from running the command and
    // lets go of the model it holds.
    _disposableList += Platform::Rx::Subscription([target = Platform::Engine::WeakRef<Views::CustomToggle>(toggle)] {
        if (auto* switcher = target.Get()) switcher->SetOnClick({});
    });
}

void SettingsScreen::BindStandard(Platform::Ui::Toggle* toggle, const Value& value, std::function<void()> command) {
    if (!toggle) return;
    _disposableList += value.Subscribe([target = Platform::Engine::WeakRef<Platform::Ui::Toggle>(toggle)](bool on) {
        // A notifying setter would raise ValueChanged and run the command below in answer to the
        // data's own change.
        if (auto* box = target.Get()) box->SetIsOnWithoutNotify(on);
    });
    toggle->ValueChanged().Clear();
    // The new state is ignored: the command runs for a switch to on and to off alike, and the data
    // decides what the value becomes.
    _disposableList += toggle->ValueChanged().Subscribe([command = std::move(command)](bool) { command(); });
}

void SettingsScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        root.Stretch();
        auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::PanelSize);
        panel.Add<Image>().SetColor(Style::Panel).SetRaycastTarget(true);
        const float inner = Style::PanelSize.X - 2 * Style::Margin;
        const LabelStyle rowLabel{Style::RowFont, Color::White(), Alignment::MiddleLeft, false, TextOverflow::Shrink};
        const ButtonStyle buttonStyle{"card_frame", Style::Button,
                                      {Style::ButtonFont, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink},
                                      Padding::All(12.0f)};
        // Returns the text it was given, so a label can be created, keyed and laid out in one
        // expression.
        const auto keyed = [](Platform::Ui::Text& text, const char* key) -> Platform::Ui::Text& {
            text.Owner().AddComponent<Localization::LText>(key);
            return text;
        };
        // The colour argument replaces the one in buttonStyle; the rest of the style is shared. A
        // null key leaves the text empty for a binding to fill, as the language button needs.
        const auto button = [&](const char* name, RectTransform& parent, const char* key, Color color) -> Button& {
            auto& made = TextButton(name, parent, {buttonStyle.Sprite, color, buttonStyle.Label, buttonStyle.LabelInsets}, "");
            if (key) keyed(*made.Node().Find("Label")->Owner().GetComponent<Platform::Ui::Text>(), key);
            return made;
        };

        // Header: the title and the close button.
        keyed(Label("Title", panel, {Style::TitleFont, Color::White(), Alignment::MiddleLeft, false, TextOverflow::Shrink}), "settings.title")
            .Node()
            .Pin({0.0f, 1.0f}, {Style::Margin, -Style::Margin}, {inner - Style::CloseSize.X - Style::Margin, Style::TitleHeight});
        // The button goes in the space the title leaves: the title is 940 - 100 - 30 = 810 wide,
        // which keeps room for the 100 wide button and a gap of 30.
        auto& close = Views::DialogCloseButton(panel, Style::Close, Style::CloseSize, Style::TitleFont, Style::Margin);

        // One row per switch: its name on the left, the switch on the right.
        int rowIndex = 0;
        const auto row = [&](const char* name, const char* key) -> RectTransform& {
            // Each call takes the next slot, so the order of the calls below is the order on
            // screen. The step is 130 + 16 = 146, which puts the rows at 170, 316, 462, 608 and
            // 754.
            const float top = Style::RowsTop + rowIndex++ * (Style::RowHeight + Style::RowSpacing);
            auto& node = Child(name, panel).Pin({0.5f, 1.0f}, {0.0f, -top}, {inner, Style::RowHeight});
            node.Add<Image>().SetColor(Style::Row);
            keyed(Label("Label", node, rowLabel), key).Node().Stretch(Padding{30.0f, 260.0f, 0.0f, 0.0f});
            return node;
        };
        const auto custom = [&](const char* name, const char* key) -> Views::CustomToggle& {
            auto& node = row(name, key);
            auto& switchRoot = Child("Switch", node);
            auto& toggle = Views::CustomToggle::Build(switchRoot);
            // Pinned after Build, because Pin also takes a size and the node's size at that point
            // is passed back to keep it.
            switchRoot.Pin({1.0f, 0.5f}, {-30.0f, 0.0f}, switchRoot.SizeDelta());
            return toggle;
        };
        const auto standard = [&](const char* name, const char* key) -> Toggle& {
            auto& node = row(name, key);
            auto& box = Child("Toggle", node).Pin({1.0f, 0.5f}, {-85.0f, 0.0f}, Style::CheckBox);
            box.Add<Image>("card_frame").SetColor(Style::CheckBack);
            auto& toggle = box.Add<Toggle>();
            auto& mark = Child("Check", box).Stretch(Padding::All(14.0f));
            mark.Add<Image>("card_frame").SetColor(Style::CheckMark).SetRaycastTarget(false);
            toggle.SetCheckmark(&mark);
            return toggle;
        };
        auto& music = custom("Music", "settings.music");
        auto& sfx = custom("Sound", "settings.sound");
        auto& notifications = standard("Notifications", "settings.notifications");
        auto& vibration = standard("Vibration", "settings.vibration");

        // The language: its name on a button.
        auto& languageRow = row("Language", "settings.language");
        auto& language = button("LanguageButton", languageRow, nullptr, Style::Button);
        language.Node().Pin({1.0f, 0.5f}, {-20.0f, 0.0f}, {300.0f, 100.0f});
        // OnBind writes the current language into this text, so it gets no localized key.
        auto& languageLabel = *language.Node().Find("Label")->Owner().GetComponent<Platform::Ui::Text>();

        // The links, the cheat button, then the id and the version.
        const float buttonsTop = Style::RowsTop + 5 * (Style::RowHeight + Style::RowSpacing) + 20.0f;
        // The 5 in buttonsTop is the number of rows made above and must change with them: 170 + 5
        // * 146 + 20 = 920. The two link buttons share that line, 450 wide each with 30 at the
        // sides, which leaves 40 between them in the 1000 wide panel.
        auto& terms = button("Terms", panel, "settings.terms", Style::Button);
        terms.Node().Pin({0.0f, 1.0f}, {Style::Margin, -buttonsTop}, Style::ButtonSize);
        auto& policy = button("Policy", panel, "settings.privacy", Style::Button);
        policy.Node().Pin({1.0f, 1.0f}, {-Style::Margin, -buttonsTop}, Style::ButtonSize);
        auto& cheats = button("Cheats", panel, "settings.cheats", Style::Cheats);
        // One button height and a gap of 20 below the links: 920 + 120 + 20 = 1060. When the
        // button is hidden its place stays empty, since nothing else is laid out from it.
        cheats.Node().Pin({0.5f, 1.0f}, {0.0f, -(buttonsTop + Style::ButtonSize.Y + 20.0f)}, Style::ButtonSize);
        const LabelStyle small{Style::SmallFont, Style::SmallColor, Alignment::MiddleCenter, false, TextOverflow::Shrink};
        auto& id = Label("Id", panel, small);
        id.Node().Pin({0.5f, 0.0f}, {0.0f, Style::Margin + 50.0f}, {inner, 50.0f});
        auto& version = Label("Version", panel, small);
        version.Node().Pin({0.5f, 0.0f}, {0.0f, Style::Margin}, {inner, 50.0f});

        // Filled by position in the order of the fields of Parts. Neighbours of one type, such as
        // music and sfx or terms and policy, could be swapped without a compile error.
        root.Add<SettingsScreen>(Parts{Core::DialogParts{panel, {&close}, Style::Dim}, music, sfx, notifications, vibration, id,
                                       version, languageLabel, terms, policy, language, cheats});
    });
}

}  // namespace UI::Screens::Settings
