/*
 * Puts together one tab of the bottom bar and keeps it in step with the data bound to it. Build
 * creates the nodes and passes them to the constructor, so it runs before Init. Init turns the
 * data's properties into subscriptions held in one list, and the handlers write to widgets through
 * weak references, skipping a widget that is gone. Selection goes to the animator as a bool, while
 * the text and the lock are kept as flags that ShowTexts combines. Release undoes Init, and
 * Dispose also drops the tap handlers.
 */
#include "UI/Views/FooterPanelElement.h"

#include "errors/NotNull.h"
#include "ui/AnimatorController.h"
#include "ui/Builders.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace UI::Views {

using Platform::Ui::Color;
using Platform::Ui::RectTransform;

namespace {

// Sizes are in the units of the 180 x 200 tab. The selected scale enlarges the 104 unit icon to
// 104 * 1.15 = 119.6.
struct FooterStyle {
    static constexpr Platform::Ui::Vector2 Size{180.0f, 200.0f};
    static constexpr Color Normal = Color::Rgba(0x2A2F3AFF);
    static constexpr Color Selected = Color::Rgba(0x3F4A5EFF);
    static constexpr Platform::Ui::Vector2 IconSize{104.0f, 104.0f};
    static constexpr float IconY = -22.0f;
    static constexpr float TextHeight = 56.0f;
    static constexpr float SelectedScale = 1.15f;
    static constexpr float SelectSeconds = 0.12f;
    inline static const Platform::Ui::LabelStyle Bottom{30.0f, Color::White(), Platform::Ui::Alignment::MiddleCenter,
                                                        false, Platform::Ui::TextOverflow::Shrink};
    inline static const Platform::Ui::LabelStyle Timer{30.0f, Color::Rgba(0xFFD54FFF),
                                                       Platform::Ui::Alignment::MiddleCenter, false,
                                                       Platform::Ui::TextOverflow::Shrink};
    inline static const Platform::Ui::LabelStyle Badge{28.0f, Color::White(), Platform::Ui::Alignment::MiddleCenter,
                                                       false, Platform::Ui::TextOverflow::Shrink};
};

// A single key at time 0 holds the property at one value for the whole state, so the two states
// differ only in the values they hold.
Platform::Ui::Curve Constant(float value) { return Platform::Ui::Curve({Platform::Ui::CurveKey{0.0f, value}}); }

// "Normal" and "Selected": the backgrounds swap and the icon grows while selected.
std::shared_ptr<const Platform::Ui::AnimatorController> SelectionAnimations() {
    using namespace Platform::Ui;
    // Built on the first call and then shared by the tabs, hence const: anything that belongs to
    // one tab has to live in its own Animator.
    static const auto controller = [] {
        auto made = std::make_shared<AnimatorController>();
        // "Normal", "Selected" and "Icon" are the names Build gives to the root's children, so a
        // rename has to be made in both places.
        const auto state = [](const char* name, bool selected) {
            const float scale = selected ? FooterStyle::SelectedScale : 1.0f;
            // Both states set the same four properties, so nothing is left over from the state
            // before. Selected gives Normal 0, Selected 1 and icon scale 1.15; Normal gives 1, 0
            // and 1.
            return AnimatorState{name, FooterStyle::SelectSeconds, false, 1.0f,
                                 {{"Normal", AnimatedProperty::Active, Constant(selected ? 0.0f : 1.0f)},
                                  {"Selected", AnimatedProperty::Active, Constant(selected ? 1.0f : 0.0f)},
                                  {"Icon", AnimatedProperty::ScaleX, Constant(scale)},
                                  {"Icon", AnimatedProperty::ScaleY, Constant(scale)}}};
        };
        made->AddState(state("Normal", false));
        made->AddState(state("Selected", true));
        made->AddParameter(FooterPanelElement::SelectedParameter, ParameterType::Bool);
        // The two transitions test the same bool in opposite ways, so the animator needs no other
        // input to go there and back.
        made->AddTransition({"Normal", "Selected", {{FooterPanelElement::SelectedParameter, ConditionMode::If}}, {},
                             FooterStyle::SelectSeconds});
        made->AddTransition({"Selected", "Normal", {{FooterPanelElement::SelectedParameter, ConditionMode::IfNot}}, {},
                             FooterStyle::SelectSeconds});
        return made;
    }();
    return controller;
}

}  // namespace

// Notification is already a pointer and may be null; the other parts are references whose
// addresses are stored. The base is asked for click events, which arrive in OnPointerClick.
FooterPanelElement::FooterPanelElement(Parts parts)
    : Platform::Ui::UiBehaviour(Platform::Ui::PointerEvents::Click),
      _notification(parts.Notification),
      _timerView(&parts.TimerView),
      _locked(&parts.Locked),
      _selection(&parts.Selection),
      _bottomLabel(&parts.BottomLabel),
      _notificationLabel(&parts.NotificationLabel),
      _timerObject(&parts.TimerObject) {}

void FooterPanelElement::Init(std::shared_ptr<IFooterElementData> data) {
    Release();
    // The old binding is gone before this check, so null data leaves the tab unbound. The
    // reference outlasts the move below because the tap handler then owns the object.
    auto& element = *Platform::NotNull(data, "data");

    // The binding holds the data, so that a tap always reaches it.
    _disposableList.Add(_clicked.Subscribe([data = std::move(data)] { data->Click(); }));

    // The flag is stored even when the animator is gone, so IsSelected() still answers correctly.
    _disposableList.Add(element.IsSelected().Subscribe([this](const bool& selected) {
        _isSelected = selected;
        if (auto* animator = _selection.Get()) animator->SetBool(SelectedParameter, selected);
    }));
    if (auto* timer = _timerView.Get()) {
        // The timer gets the address of a property that lives inside the data. It must therefore
        // be disposed together with the binding, which the subscription below takes care of.
        timer->Init(&element.ExpirationTime());
        _disposableList.Add(Platform::Rx::Subscription([view = _timerView] {
            if (auto* live = view.Get()) live->Dispose();
        }));
    }
    // A tab without a badge needs no subscription. The handler looks the badge up again, since it
    // can be destroyed while the binding lives.
    if (_notification.Get())
        _disposableList.Add(element.NotificationsCounter().Subscribe([this](const int& count) {
            if (auto* badge = _notification.Get()) badge->SetNotification(count);
        }));
    _disposableList.Add(element.BottomText().Subscribe([this](const std::string& text) {
        if (auto* label = _bottomLabel.Get()) label->SetString(text);
        // Only whether there is text matters for visibility, so a flag is kept instead of the
        // string.
        _hasText = !text.empty();
        ShowTexts();
    }));
    _disposableList.Add(element.IsLocked().Subscribe([this](const bool& locked) {
        _isLocked = locked;
        ShowTexts();
    }));
}

void FooterPanelElement::Release() { _disposableList.Dispose(); }

void FooterPanelElement::Dispose() {
    Release();
    _clicked.Clear();
}

// Both the text and the lock decide what shows, whichever changed last.
void FooterPanelElement::ShowTexts() {
    // With text and no lock the label shows; with empty text and no lock the timer does; when
    // locked, both are hidden and only the mark is on.
    if (auto* label = _bottomLabel.Get()) label->Owner().SetActive(_hasText && !_isLocked);
    if (auto* timer = _timerObject.Get()) timer->SetActive(!_hasText && !_isLocked);
    if (auto* mark = _locked.Get()) mark->SetActive(_isLocked);
    // Switches the holder around the badge, not the badge itself, so unlocking leaves the badge's
    // own active flag as it was.
    if (auto* badge = _notificationLabel.Get()) badge->SetActive(!_isLocked);
}

FooterPanelElement& FooterPanelElement::Build(RectTransform& root, const std::string& icon) {
    using namespace Platform::Ui;
    using S = FooterStyle;
    root.SetSizeDelta(S::Size);
    // The clear image catches taps over the whole tab; the images below turn raycasts off so that
    // they do not take them instead.
    root.Add<Image>().SetColor(Color::Clear()).SetRaycastTarget(true);
    auto& animator = root.Add<Animator>(SelectionAnimations());

    Child("Normal", root).Stretch().Add<Image>().SetColor(S::Normal).SetRaycastTarget(false);
    auto& selected = Child("Selected", root).Stretch();
    selected.Add<Image>().SetColor(S::Selected).SetRaycastTarget(false);
    selected.Owner().SetActive(false);

    auto& image = Icon("Icon", root, icon);
    image.Node().Pin({0.5f, 1.0f}, {0.0f, S::IconY}, S::IconSize);
    image.SetRaycastTarget(false);

    auto& bottom = Label("Label", root, S::Bottom);
    bottom.Node().Pin({0.5f, 0.0f}, {0.0f, 10.0f}, {S::Size.X - 12.0f, S::TextHeight});
    bottom.Owner().SetActive(false);

    // Sits in the same 168 x 56 place as the label, since ShowTexts never shows both. ShowTexts
    // switches this outer node and the TimerView sits on the inner one, which keeps the two apart.
    auto& timerObject = Child("Timer", root).Pin({0.5f, 0.0f}, {0.0f, 10.0f}, {S::Size.X - 12.0f, S::TextHeight});
    auto& countdown = Child("Countdown", timerObject).Stretch();
    auto& timerText = Label("Text", countdown, S::Timer);
    timerText.Node().Stretch();
    auto& timer = countdown.Add<Elements::TimerView>(&timerText);

    auto& locked = Icon("Locked", root, "card_locked");
    // The extra 20 is half of 104 - 64, which centres the mark on the icon when both hang by their
    // top edge.
    locked.Node().Pin({0.5f, 1.0f}, {0.0f, S::IconY - 20.0f}, {64.0f, 64.0f});
    locked.SetRaycastTarget(false);
    locked.Owner().SetActive(false);

    auto& notificationLabel = Child("Notification", root).Pin({1.0f, 1.0f}, {-8.0f, -8.0f}, {56.0f, 56.0f});
    auto& badge = Child("Badge", notificationLabel).Stretch();
    badge.Add<Image>("card_frame").SetColor(Color::Rgba(0xE0533DFF)).SetRaycastTarget(false);
    auto& count = Label("Count", badge, S::Badge);
    count.Node().Stretch(Padding::All(4.0f));
    auto& notification = badge.Add<Elements::NotificationCountView>(count);
    badge.Owner().SetActive(false);

    return root.Owner().AddComponent<FooterPanelElement>(
        Parts{&notification, timer, locked.Owner(), animator, bottom, notificationLabel.Owner(), timerObject.Owner()});
}

}  // namespace UI::Views
