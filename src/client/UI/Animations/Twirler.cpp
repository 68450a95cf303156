/*
 * Plays a there-and-back material tween and gathers completion callbacks, which Completed runs
 * before hiding the object.
 */
#include "UI/Animations/Twirler.h"

#include <exception>
#include <utility>

#include "engine/GameObject.h"
#include "log/EngineLog.h"

namespace UI::Animations {

void Twirler::PlayTwirl(std::function<void()> onComplete) {
    // Queued before the active check, so a call during a twirl still gets its callback.
    if (onComplete) _callbacks.push_back(std::move(onComplete));
    if (_tween.IsActive()) return;
    Owner().SetActive(true);
    _tween = Platform::Ui::Tween::MaterialValue(*_image, PowerValue, _twirlPower, _iterationTime)
                 .SetLoops(2, Platform::Ui::LoopType::Yoyo)
                 .SetEase(_ease)
                 .OnComplete([this] { Completed(); });
}

void Twirler::Completed() {
    // List and tween are both emptied before the callbacks run: a PlayTwirl made inside one then
    // starts a new tween and queues into a fresh list, not the one being looped over.
    auto callbacks = std::exchange(_callbacks, {});
    _tween = {};
    for (auto& callback : callbacks) {
        try {
            callback();
        } catch (const std::exception& error) {
            Platform::EngineLog::Exception(error);
        } catch (...) {
            Platform::EngineLog::Error("A twirl callback failed");
        }
    }
    // Going on would kill that new twirl and drop its callbacks.
    if (_tween.IsActive()) return;  // a callback started the next twirl
    ResetTwirl();
    Owner().SetActive(false);
}

void Twirler::ResetTwirl() {
    _tween.Kill();
    _tween = {};
    _callbacks.clear();
    if (auto* image = _image.Get()) image->SetMaterialValue(PowerValue, 0.0f);
}

}  // namespace UI::Animations
