/*
 * Each factory wraps its target in two nested closures: the outer reads the start value, the inner
 * writes a blend of start and end. Start puts them in a state shared by the returned handle and
 * the UI system's runner, so a tween goes on when its handle is dropped. Each frame the runner
 * steps every state, which turns elapsed ticks into a pass and a progress, eases it and writes it.
 * Ended, killed and orphaned tweens only clear Active; the runner erases them after its loop.
 */
#include "ui/Tween.h"

#include <cmath>
#include <limits>

#include "engine/Guarded.h"
#include "engine/TimeState.h"
#include "errors/Error.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiSystem.h"

namespace Platform::Ui {

namespace Detail {

struct TweenState final {
    // The closures hold plain references to the target, so this token has to be checked before
    // either of them runs.
    std::shared_ptr<const Engine::Detail::Lifetime> Target;
    // Reads the start value and returns what writes an eased progress (0 the start, 1 the end).
    std::function<std::function<void(float)>()> Begin;
    // Empty until the first Show, which gets it from Begin.
    std::function<void(float)> Apply;
    std::int64_t Duration = 0;
    std::int64_t Delay = 0;
    std::int64_t Elapsed = 0;
    Ui::Ease Ease = Ui::Ease::Linear;
    int Loops = 1;
    LoopType Loop = LoopType::Restart;
    bool RealTime = false;
    std::function<void()> Completed;
    bool Active = true;
    bool Began = false;
    // False until the first step, which adds no time, so the frame in progress does not shorten
    // the tween.
    bool Stepped = false;

    bool TargetAlive() const { return Target && Target->Alive; }

    // Completing a tween still in its delay also comes through here, so the start value is read
    // before the end is written.
    void Show(float progress) {
        if (!Began) {
            Apply = Begin();
            Began = true;
        }
        Apply(Ui::Evaluate(Ease, progress));
    }

    void Finish() {
        // Where the last pass ends: the end, or the start after an even number of yoyo passes.
        Show(Loop == LoopType::Yoyo && Loops % 2 == 0 ? 0.0f : 1.0f);
        // Cleared before the callback runs, so a Complete called from inside it returns at once.
        Active = false;
        if (auto callback = std::move(Completed)) Engine::Detail::Guarded(callback);
    }

    void Step(std::int64_t scaled, std::int64_t unscaled) {
        if (!Active) return;
        if (!TargetAlive()) {
            Active = false;
            return;
        }
        if (Stepped) Elapsed = Engine::Detail::AddTicks(Elapsed, RealTime ? unscaled : scaled);
        Stepped = true;
        std::int64_t time = Elapsed - Delay;
        // Still in the delay: the start value stays unread, and changes made to the target until
        // then count.
        if (time < 0) return;
        // A zero duration ends here, before the divisions below.
        if (Duration <= 0) return Finish();
        // A count of -1 fails the first test, so an endless tween never ends by time.
        if (Loops > 0 && time / Duration >= Loops) return Finish();
        std::int64_t pass = time / Duration;
        // With a duration of 100 ticks, time 130 is pass 1 at 0.3, shown as 0.3 by Restart and 0.7
        // by Yoyo. The remainder is taken in whole ticks, so progress stays exact after many
        // loops.
        float local = static_cast<float>(static_cast<double>(time % Duration) / static_cast<double>(Duration));
        bool forward = Loop == LoopType::Restart || pass % 2 == 0;
        Show(forward ? local : 1.0f - local);
    }
};

void TweenRunner::Step(std::int64_t scaledTicks, std::int64_t unscaledTicks) {
    // Tweens started by a completion callback begin in the next frame.
    std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A callback may add a tween and reallocate the vector, so the loop goes by index and
        // holds its own reference to the state.
        std::shared_ptr<TweenState> state = _tweens[i];
        Engine::Detail::Guarded([&] { state->Step(scaledTicks, unscaledTicks); });
    }
    std::erase_if(_tweens, [](const std::shared_ptr<TweenState>& state) { return !state->Active; });
}

}  // namespace Detail

namespace {

std::int64_t Ticks(double seconds, const char* what) {
    // NaN compares false with 0, so it takes the finite test to reject it.
    if (!std::isfinite(seconds) || seconds < 0.0)
        throw ArgumentOutOfRangeError(std::string("A tween's ") + what + " must be a finite, non-negative number of seconds");
    return Engine::Detail::SecondsToTicks(seconds);
}

// Progress is not clamped: from 0 to 10 at 1.1 gives 11, which lets an ease overshoot.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

Tween Tween::Start(const Engine::Object& target, double seconds, std::function<std::function<void(float)>()> begin) {
    auto state = std::make_shared<Detail::TweenState>();
    // Throws before the state reaches the runner, so a bad duration leaves nothing behind.
    state->Duration = Ticks(seconds, "duration");
    state->Target = target.LifetimeToken();
    state->Begin = std::move(begin);
    UiSystem::Current().Tweens().Add(state);
    Tween tween;
    tween._state = std::move(state);
    return tween;
}

Tween Tween::AnchoredPosition(RectTransform& node, Vector2 to, double seconds) {
    // The outer closure runs at the first Show, so `from` is the position at that moment, not at
    // this call. The factories below follow the same pattern.
    return Start(node, seconds, [&node, to] {
        Vector2 from = node.AnchoredPosition();
        return std::function<void(float)>([&node, from, to](float t) { node.SetAnchoredPosition(Vector2::Lerp(from, to, t)); });
    });
}

Tween Tween::Scale(RectTransform& node, Vector2 to, double seconds) {
    return Start(node, seconds, [&node, to] {
        Vector2 from = node.Scale();
        return std::function<void(float)>([&node, from, to](float t) { node.SetScale(Vector2::Lerp(from, to, t)); });
    });
}

Tween Tween::Rotation(RectTransform& node, float to, double seconds) {
    return Start(node, seconds, [&node, to] {
        float from = node.Rotation();
        return std::function<void(float)>([&node, from, to](float t) { node.SetRotation(Lerp(from, to, t)); });
    });
}

Tween Tween::Alpha(CanvasGroup& group, float to, double seconds) {
    return Start(group, seconds, [&group, to] {
        float from = group.Alpha();
        return std::function<void(float)>([&group, from, to](float t) { group.SetAlpha(Lerp(from, to, t)); });
    });
}

Tween Tween::Alpha(Graphic& graphic, float to, double seconds) {
    return Start(graphic, seconds, [&graphic, to] {
        float from = graphic.Alpha();
        return std::function<void(float)>([&graphic, from, to](float t) { graphic.SetAlpha(Lerp(from, to, t)); });
    });
}

Tween Tween::Color(Graphic& graphic, Ui::Color to, double seconds) {
    return Start(graphic, seconds, [&graphic, to] {
        Ui::Color from = graphic.Color();
        return std::function<void(float)>([&graphic, from, to](float t) { graphic.SetColor(Ui::Color::Lerp(from, to, t)); });
    });
}

Tween Tween::Fill(Image& image, float to, double seconds) {
    return Start(image, seconds, [&image, to] {
        float from = image.FillAmount();
        return std::function<void(float)>([&image, from, to](float t) { image.SetFillAmount(Lerp(from, to, t)); });
    });
}

Tween Tween::MaterialValue(Image& image, std::string name, float to, double seconds) {
    // The name is owned by the closures, as they outlive this call.
    return Start(image, seconds, [&image, name = std::move(name), to] {
        float from = image.MaterialValue(name);
        return std::function<void(float)>([&image, name, from, to](float t) { image.SetMaterialValue(name, Lerp(from, to, t)); });
    });
}

Tween Tween::Float(const Engine::Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                   double seconds) {
    // Checked here so that an empty function fails at the caller and not in a later frame.
    if (!get || !set) throw ArgumentNullError("A tween needs a getter and a setter");
    return Start(target, seconds, [get = std::move(get), set = std::move(set), to] {
        float from = get();
        return std::function<void(float)>([set, from, to](float t) { set(Lerp(from, to, t)); });
    });
}

Tween& Tween::SetEase(Ui::Ease ease) {
    // On an empty tween the setters store nothing but still return it for chaining. The ease is
    // read at each Show, so a change applies from the next one.
    if (_state) _state->Ease = ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    // Converted before the state is tested, so a bad delay throws even on an empty tween.
    std::int64_t delay = Ticks(seconds, "delay");
    if (_state) _state->Delay = delay;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (count == 0 || count < -1) throw ArgumentOutOfRangeError("A tween runs at least once, or forever (-1)");
    if (_state) {
        _state->Loops = count;
        _state->Loop = type;
    }
    return *this;
}

Tween& Tween::SetRealTime(bool real) {
    if (_state) _state->RealTime = real;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // Replaces an earlier callback; one set after the tween has ended is never called.
    if (_state) _state->Completed = std::move(callback);
    return *this;
}

void Tween::Kill() {
    // The value stays as last written and the completion callback is not called.
    if (_state) _state->Active = false;
}

void Tween::Complete() {
    if (!_state || !_state->Active) return;
    // Finish writes through the target's reference, so a dead target has to stop the tween first.
    if (!_state->TargetAlive()) {
        _state->Active = false;
        return;
    }
    // Runs the callback inside this call. An endless tween ends at 1 even with Yoyo, since -1 % 2
    // is not 0.
    _state->Finish();
}

bool Tween::IsActive() const { return _state && _state->Active && _state->TargetAlive(); }

}  // namespace Platform::Ui
