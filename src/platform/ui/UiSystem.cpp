/*
 * Registers itself as the one current system and hooks two phases of the frame. The animation
 * phase steps animators, then tweens, then emitters; the layout phase refreshes canvases, lays out
 * the queued nodes, then steps scroll views. The work lists are members, so their storage is
 * reused from call to call.
 */
#include "ui/UiSystem.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Guarded.h"
#include "errors/Error.h"
#include "ui/Animator.h"
#include "ui/Canvas.h"
#include "ui/LayoutRebuilder.h"
#include "ui/ParticleEmitter.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Tween.h"

namespace Platform::Ui {

namespace {
UiSystem* s_current = nullptr;
}

UiSystem& UiSystem::Current() {
    if (s_current) return *s_current;
    auto& object = Engine::GameObject::Create("UiSystem");
    object.DontDestroyOnLoad();
    // The constructor sets s_current, so the next call returns this instance.
    return object.AddComponent<UiSystem>();
}

UiSystem* UiSystem::TryCurrent() { return s_current; }

UiSystem::UiSystem()
    : _screenSize(Canvas::DefaultReferenceResolution), _input(*this), _tweens(std::make_unique<Detail::TweenRunner>()) {
    if (s_current) throw InvalidOperationError("A UI system runs already");
    s_current = this;
    _animationHook = App().AddPhaseHook(Engine::FramePhase::Animation, [this] { RunAnimation(); });
    _layoutHook = App().AddPhaseHook(Engine::FramePhase::Layout, [this] { RunLayout(); });
    _input.Attach();
}

UiSystem::~UiSystem() {
    if (s_current == this) s_current = nullptr;
}

void UiSystem::SetScreenSize(Vector2 pixels) {
    // The negated comparisons refuse NaN as well as zero and negatives; infinity passes them and
    // is caught by isfinite.
    if (!(pixels.X > 0.0f) || !(pixels.Y > 0.0f) || !std::isfinite(pixels.X) || !std::isfinite(pixels.Y))
        throw ArgumentOutOfRangeError("A screen size must be positive");
    _screenSize = pixels;
    _canvases.ForEach([](Canvas& canvas) { canvas.Refresh(); });
}

void UiSystem::FlushLayout() {
    _controllerNodes.clear();
    _layoutControllers.ForEach([this](UiBehaviour& controller) {
        // Uses TryNode because a controller can outlive its node, and Node would throw then.
        if (controller.IsActive() && controller.TryNode()) _controllerNodes.push_back(controller.TryNode());
    });
    Detail::LayoutRebuilder::RunQueue(_layoutQueue, _layoutScratch, _controllerNodes);
}

// Returns a reference to a member that the next call clears and refills, so a caller must not hold
// it across calls.
const std::vector<Canvas*>& UiSystem::DrawRoots() {
    _drawRoots.clear();
    for (Canvas* canvas : _canvases.Items())
        if (canvas && canvas->IsActive() && canvas->IsDrawRoot()) {
            // Insertion by sorting order, after its equals: the list is short and this allocates nothing.
            _drawRoots.push_back(canvas);
            // The strict comparison keeps ties in registry order: with orders 0 and 5 listed, a
            // new 0 swaps past the 5 and stops behind the first 0.
            for (std::size_t i = _drawRoots.size() - 1; i > 0 && _drawRoots[i - 1]->SortingOrder() > canvas->SortingOrder(); --i)
                std::swap(_drawRoots[i], _drawRoots[i - 1]);
        }
    return _drawRoots;
}

void UiSystem::RunAnimation() {
    const auto& time = App().FrameTime();
    _animators.ForEach([&](Animator& animator) {
        Engine::Detail::Guarded([&] { animator.Step(time.DeltaTicks, time.UnscaledDeltaTicks); });
    });
    _tweens->Step(time.DeltaTicks, time.UnscaledDeltaTicks);
    _emitters.ForEach([&](ParticleEmitter& emitter) {
        Engine::Detail::Guarded([&] { emitter.Step(time.DeltaTicks, time.UnscaledDeltaTicks); });
    });
}

void UiSystem::RunLayout() {
    _canvases.ForEach([](Canvas& canvas) { canvas.Refresh(); });
    FlushLayout();
    // Unscaled time, so scroll views do not follow the time scale.
    double seconds = App().FrameTime().UnscaledDeltaTime;
    _scrollRects.ForEach([&](ScrollRect& scroll) { Engine::Detail::Guarded([&] { scroll.Step(seconds); }); });
}

// The queue entry and the node's flag change together, so that they agree on whether the node is
// waiting for layout.
void UiSystem::Dequeue(RectTransform& node) {
    std::erase(_layoutQueue, &node);
    node._layoutQueued = false;
}

}  // namespace Platform::Ui
