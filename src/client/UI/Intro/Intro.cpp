/*
 * Runs the slides as one routine, begun in Start, that waits on time, on frames and on the nested
 * FadeOut. The pointer handler just records the frame of the latest press, and Run polls it
 * through PressedThisFrame. Pictures, labels and the hidden manager are weak references looked up
 * again after waits, since they may be destroyed meanwhile.
 */
#include "UI/Intro/Intro.h"

#include <utility>

#include "UI/Core/UIManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Waits.h"

namespace UI::Intro {

using Platform::Engine::Routine;

Platform::Engine::GameObject* FindScreenManager() {
    auto& app = Platform::Engine::Application::Current();
    for (std::size_t i = 0; i < app.RootCount(); ++i)
        if (auto* manager = app.Root(i).GetComponentInChildren<UI::Core::UIManager>(true)) return &manager->Owner();
    return nullptr;
}

Intro::Intro(Parts parts)
    : _alphaFade(std::move(parts.AlphaFade)), _fadeTime(parts.FadeTime), _lblMessage(parts.LblMessage), _lblClick(parts.LblClick) {
    for (auto& step : parts.Steps) _steps.push_back({step.Frame, std::move(step.Text), step.NeedClick, step.ShowTime});
}

void Intro::Start() {
    _pointer = App().Events().PointerInput().Subscribe([this](const Platform::Engine::PointerEvent& event) {
        if (event.Action == Platform::Engine::PointerAction::Down && event.Button == Platform::Engine::PointerButton::Primary)
            _pressFrame = Platform::Engine::Time::FrameCount();
    });
    if (auto* manager = FindScreenManager()) {
        _uiManager = *manager;
        manager->SetActive(false);
    }
    StartRoutine(Run());
}

bool Intro::PressedThisFrame() const { return _pressFrame == Platform::Engine::Time::FrameCount(); }

void Intro::ShowLabels(bool message, bool click) {
    if (auto* label = _lblMessage.Get()) label->Owner().SetActive(message);
    if (auto* label = _lblClick.Get()) label->Owner().SetActive(click);
}

Routine Intro::Run() {
    for (const auto& step : _steps) {
        if (auto* frame = step.Frame.Get()) {
            frame->Owner().SetActive(true);
            frame->Owner().SetAsFirstSibling();  // below the picture shown now
        }
        ShowLabels(false, false);
        // Empty on the first step, which therefore shows its caption without a fade.
        if (auto* shown = _currentFrame.Get()) {
            shown->Owner().SetAsLastSibling();
            co_await FadeOut(_currentFrame);
            if (auto* faded = _currentFrame.Get()) faded->Owner().SetActive(false);
        }
        // Advances after the fade, because the fade and the hiding above still work on the old
        // picture.
        _currentFrame = step.Frame;
        if (auto* label = _lblMessage.Get()) label->SetString(step.Text);
        ShowLabels(true, false);
        co_await Platform::Engine::WaitForSeconds(step.ShowTime);
        if (step.NeedClick) {
            ShowLabels(true, true);
            while (!PressedThisFrame()) co_await Platform::Engine::WaitForNextFrame();
        }
    }
    ShowLabels(false, false);
    // The screens return before the last fade, so they are already active while the picture thins
    // out.
    if (auto* manager = _uiManager.Get()) manager->SetActive(true);
    if (_currentFrame.Get()) co_await FadeOut(_currentFrame);
    Owner().Destroy();
}

Routine Intro::FadeOut(Platform::Engine::WeakRef<Platform::Ui::Image> frame) {
    float timer = 0.0f;
    while (timer < _fadeTime) {
        co_await Platform::Engine::WaitForEndOfFrame();
        timer += static_cast<float>(Platform::Engine::Time::DeltaTime());
        if (auto* image = frame.Get()) {
            auto color = image->Color();
            // With a fade time of 0.5 and frames of 0.2 seconds the curve is read at 0.4, 0.8 and
            // 1.2, so the last reading can pass 1. A zero fade time skips the loop, and with it
            // this division.
            color.A = _alphaFade.Evaluate(timer / _fadeTime);
            image->SetColor(color);
        }
    }
}

}  // namespace UI::Intro
