/*
 * Slides a handle along a track and splits the track's two fills at the handle. SetState only sets
 * the goal; Update moves _currentState towards it and Place turns that position into the handle's
 * offset and the fill amounts. Build creates the parts and adds the component to the root, which
 * also serves as the track's rectangle.
 */
#include "UI/Views/CustomToggle.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "ui/Builders.h"

namespace UI::Views {

using Platform::Ui::Color;

namespace {

struct ToggleStyle {
    static constexpr Platform::Ui::Vector2 Size{200.0f, 90.0f};
    static constexpr Platform::Ui::Vector2 Handle{84.0f, 84.0f};
    // The track is thinner than the handle, so that the handle covers where the two fills meet.
    static constexpr float TrackInset = 18.0f;
    static constexpr Color On = Color::Rgba(0x4CAF50FF);
    static constexpr Color Off = Color::Rgba(0x6B6F7AFF);
};

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

CustomToggle::CustomToggle(Parts parts)
    : _imageOn(&parts.ImageOn),
      _imageOff(&parts.ImageOff),
      _rectHandle(&parts.RectHandle),
      _rectParent(&parts.RectParent),
      _buttonHandle(&parts.ButtonHandle) {}

void CustomToggle::Awake() {
    if (auto* button = _buttonHandle.Get()) {
        // Drops the handlers the button already had, so one added before Awake is lost.
        button->Clicked().Clear();
        _handleClick = button->Clicked().Subscribe([this] {
            // Read at the click, so SetOnClick may come after Awake or replace an earlier
            // callback.
            if (_onClick) _onClick();
        });
    }
    // Puts the handle and fills in place before the first Update.
    Place();
}

void CustomToggle::Update() {
    const float d = _currentState - static_cast<float>(_needState);
    // The fourth power is never negative, so the step is the same in both directions. From 0 to 1
    // with frames of 0.02 s, the first step is 16 x 0.02 = 0.32 and the second, with d at 0.68,
    // about 0.19.
    const float step = (8.0f + 8.0f * d * d * d * d) * static_cast<float>(Platform::Engine::Time::DeltaTime());
    // max and min stop the step at the goal, so a long frame cannot overshoot.
    _currentState = d > 0.0f ? std::max(_currentState - step, static_cast<float>(_needState))
                             : std::min(_currentState + step, static_cast<float>(_needState));
    Place();
}

void CustomToggle::Place() {
    auto* parent = _rectParent.Get();
    auto* handle = _rectHandle.Get();
    if (!parent || !handle) return;
    const float W = parent->Size().X;
    const float w = handle->Size().X;
    const auto position = handle->AnchoredPosition();
    // With a track of 200 and a handle of 84 the travel is 116, so the offset from the centre runs
    // from -58 (off) to 58 (on).
    handle->SetAnchoredPosition({_currentState * (W - w) - (W - w) / 2.0f, position.Y});
    // A track without width has nothing to fill (and would divide by zero).
    if (!(W > 0.0f)) return;
    // The share of the track left of the handle's middle when on: (200 - 42) / 200 = 0.79. The on
    // image goes from 0.21 to 0.79 and the off image back from 0.79 to 0.21; they add up to 1, so
    // they meet under the handle.
    const float f = (W - w / 2.0f) / W;
    if (auto* on = _imageOn.Get()) on->SetFillAmount(Lerp(f, 1.0f - f, 1.0f - _currentState));
    if (auto* off = _imageOff.Get()) off->SetFillAmount(Lerp(f, 1.0f - f, _currentState));
}

CustomToggle& CustomToggle::Build(Platform::Ui::RectTransform& root) {
    using namespace Platform::Ui;
    using S = ToggleStyle;
    root.SetSizeDelta(S::Size);
    const auto track = [&](const char* name, Color color, int origin) -> Image& {
        auto& image = Child(name, root).Stretch(Padding{0.0f, 0.0f, S::TrackInset, S::TrackInset}).Add<Image>("card_frame");
        image.SetType(ImageType::Filled).SetFillMethod(FillMethod::Horizontal).SetFillOrigin(origin);
        image.SetColor(color).SetRaycastTarget(false);
        return image;
    };
    auto& off = track("Off", S::Off, 1);
    auto& on = track("On", S::On, 0);
    // Pinned at the centre because Place counts its offsets from there.
    auto& handle = Child("Handle", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, S::Handle);
    handle.Add<Image>("card_frame").SetColor(Color::White());
    auto& button = handle.Add<Button>();
    return root.Owner().AddComponent<CustomToggle>(Parts{on, off, handle, root, button});
}

}  // namespace UI::Views
