#pragma once

// UiSystem: what runs the UI tree in the frame of the running application. There is one per
// application, a component on a root object "UiSystem" (kept across scene loads) that the first
// node makes; it goes with the application.
//
// In the frame (see Application): (1) input: pointer events and the back key go through the
// event system as the application raises them; (3) animation: animators, tweens and particle
// emitters advance; (4) layout: root canvases follow the screen size, every tree marked dirty is
// laid out, then scroll views move (after layout, so their bounds are this frame's); (5) the
// installed renderer draws what DrawList gives it (nothing headless).
//
// The screen size (the window's pixels; the reference resolution by default) is set by whoever
// owns the window; every root canvas scales its reference resolution to it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "rx/Subscription.h"
#include "ui/EventSystem.h"
#include "ui/Geometry.h"
#include "ui/Registry.h"

namespace Platform::Ui {

class Animator;
class Canvas;
class ParticleEmitter;
class RectTransform;
class ScrollRect;
class UiBehaviour;
namespace Detail {
class LayoutRebuilder;
class TweenRunner;
}

class UiSystem final : public Engine::Component {
public:
    // The running application's UI system, made on first use. Throws InvalidOperationError when
    // no application runs.
    static UiSystem& Current();
    static UiSystem* TryCurrent();

    UiSystem();
    ~UiSystem() override;

    EventSystem& Input() { return _input; }

    Vector2 ScreenSize() const { return _screenSize; }
    // Throws ArgumentOutOfRangeError unless both are positive and finite.
    void SetScreenSize(Vector2 pixels);

    // Lays out every tree marked dirty now (the layout phase does it once per frame; a test or a
    // scroll view that needs this frame's rectangles sooner calls it).
    void FlushLayout();

    // The canvases drawn on their own, in draw order: active root canvases and nested canvases
    // that override sorting, by sorting order, ties in the order they were enabled.
    const std::vector<Canvas*>& DrawRoots();

    Detail::TweenRunner& Tweens() { return *_tweens; }

private:
    friend class Animator;
    friend class Canvas;
    friend class ContentSizeFitter;
    friend class LayoutGroup;
    friend class ParticleEmitter;
    friend class RectTransform;
    friend class ScrollRect;
    friend class Detail::LayoutRebuilder;

    void RunAnimation();
    void RunLayout();
    void Dequeue(RectTransform& node);

    Vector2 _screenSize;
    EventSystem _input;
    std::unique_ptr<Detail::TweenRunner> _tweens;
    Detail::Registry<Canvas> _canvases;
    Detail::Registry<Animator> _animators;
    Detail::Registry<ParticleEmitter> _emitters;
    Detail::Registry<ScrollRect> _scrollRects;
    Detail::Registry<UiBehaviour> _layoutControllers;
    std::vector<RectTransform*> _layoutQueue;
    std::vector<RectTransform*> _layoutScratch;
    std::vector<RectTransform*> _controllerNodes;
    std::vector<Canvas*> _drawRoots;
    Rx::Subscription _animationHook;
    Rx::Subscription _layoutHook;
};

}  // namespace Platform::Ui
