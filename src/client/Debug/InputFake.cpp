/*
 * Passes pointer events received by its own object on to handlers gathered from a target.
 * SetInputFake comes first: it fills three lists, one per kind of event, and each callback walks
 * its own. The lists are a snapshot, so a behaviour added to the target later is not reached.
 */
#include "Debug/InputFake.h"

#include <utility>

#include "engine/GameObject.h"

namespace Debug {

namespace {

using Platform::Ui::PointerEvents;

}  // namespace

InputFake::InputFake() : UiBehaviour(PointerEvents::Down | PointerEvents::Up | PointerEvents::Click) {}

void InputFake::SetInputFake(Platform::Engine::GameObject& target, int, std::function<void()> complete) {
    _targetBtn = target.GetComponent<Platform::Ui::Button>();
    Owner().SetActive(true);
    _complete = std::move(complete);
    _pointerDown.clear();
    _pointerUp.clear();
    _pointerClick.clear();
    for (auto* handler : target.GetComponents<Platform::Ui::UiBehaviour>()) {
        const auto events = handler->HandledEvents();
        // The tests are independent: a handler of both Down and Click goes into two lists.
        if (HasAny(events, PointerEvents::Down)) _pointerDown.emplace_back(handler);
        if (HasAny(events, PointerEvents::Up)) _pointerUp.emplace_back(handler);
        if (HasAny(events, PointerEvents::Click)) _pointerClick.emplace_back(handler);
    }
}

void InputFake::OnPointerDown(const Platform::Ui::PointerEventData& data) {
    for (const auto& handler : _pointerDown)
        if (auto* target = handler.Get()) target->OnPointerDown(data);
}

void InputFake::OnPointerUp(const Platform::Ui::PointerEventData& data) {
    for (const auto& handler : _pointerUp)
        if (auto* target = handler.Get()) target->OnPointerUp(data);
}

void InputFake::OnPointerClick(const Platform::Ui::PointerEventData& data) {
    // Copied: a handler may call SetInputFake again.
    const auto handlers = _pointerClick;
    for (const auto& handler : handlers)
        if (auto* target = handler.Get()) target->OnPointerClick(data);
    // Moved out before the call, so that a callback which sets a new one through SetInputFake does
    // not replace the function being run.
    if (auto complete = std::move(_complete)) complete();
    Owner().SetActive(false);
}

}  // namespace Debug
