#pragma once

// Tween: a value of a UI component moved from where it is to a target over a duration, on the
// UI system's animation phase: a node's anchored position, scale or rotation, a canvas group's
// or graphic's alpha, a graphic's colour, an image's fill amount or material value, or any
// number through a getter and a setter.
//
// The start value is read when the tween begins (after its delay); the first animation phase
// after it starts shows the start, and each later one advances by the frame's scaled time (or
// real time with SetRealTime), so a tween of 0.3 s started before a frame of 0.1 s ends three
// frames later. With loops it runs again from the start (Restart) or back and forth (Yoyo, a
// pass each way counting as one loop); -1 loops forever. When it ends it shows the end value
// (the start after an even number of yoyo passes) and calls OnComplete. A tween whose target
// is destroyed stops silently; Kill stops it where it is; Complete jumps to the end.
//
//     Tween::Scale(dialog, {1, 1}, 0.25).SetEase(Ease::OutBack).OnComplete([&] { Shown(); });

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/Color.h"
#include "ui/Ease.h"
#include "ui/Geometry.h"

namespace Platform::Ui {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

enum class LoopType { Restart, Yoyo };

namespace Detail {
struct TweenState;
}

class Tween final {
public:
    // No tween.
    Tween() = default;

    // Each throws ArgumentOutOfRangeError for a negative or non-finite duration.
    static Tween AnchoredPosition(RectTransform& node, Vector2 to, double seconds);
    static Tween Scale(RectTransform& node, Vector2 to, double seconds);
    static Tween Rotation(RectTransform& node, float to, double seconds);
    static Tween Alpha(CanvasGroup& group, float to, double seconds);
    static Tween Alpha(Graphic& graphic, float to, double seconds);
    static Tween Color(Graphic& graphic, Ui::Color to, double seconds);
    static Tween Fill(Image& image, float to, double seconds);
    static Tween MaterialValue(Image& image, std::string name, float to, double seconds);
    // Lives while `target` exists.
    static Tween Float(const Engine::Object& target, std::function<float()> get, std::function<void(float)> set,
                       float to, double seconds);

    Tween& SetEase(Ease ease);
    // Throws ArgumentOutOfRangeError for a negative or non-finite delay.
    Tween& SetDelay(double seconds);
    // Throws ArgumentOutOfRangeError for 0 or fewer than -1.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetRealTime(bool real = true);
    Tween& OnComplete(std::function<void()> callback);

    void Kill();
    void Complete();
    bool IsActive() const;

private:
    static Tween Start(const Engine::Object& target, double seconds,
                       std::function<std::function<void(float)>()> begin);

    std::shared_ptr<Detail::TweenState> _state;
};

namespace Detail {

// The running tweens of the UI system.
class TweenRunner final {
public:
    void Add(std::shared_ptr<TweenState> state) { _tweens.push_back(std::move(state)); }
    void Step(std::int64_t scaledTicks, std::int64_t unscaledTicks);
    std::size_t Count() const { return _tweens.size(); }

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace Detail

}  // namespace Platform::Ui
