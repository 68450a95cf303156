/*
 * Raises the two events on request and keeps the static instance pointer from outliving its
 * component.
 */
#include "UI/Core/UpdateProvider.h"

#include "engine/Waits.h"

namespace UI::Core {

void UpdateProvider::OnFrameUpdate() {
    if (_frameUpdate.HandlerCount() > 0) _frameUpdate.Raise();
}

void UpdateProvider::OnLogicUpdate() {
    if (_logicUpdate.HandlerCount() > 0) _logicUpdate.Raise();
}

void UpdateProvider::WorldChanged() {
    if (_instance == this) _instance = nullptr;
}

void UpdateProvider::Start() { StartRoutine(WaitOneFrame()); }

void UpdateProvider::OnDestroy() {
    // A provider that woke later may have taken the pointer over; its registration must survive
    // this one's end.
    if (_instance == this) _instance = nullptr;
}

Platform::Engine::Routine UpdateProvider::WaitOneFrame() { co_await Platform::Engine::WaitForNextFrame(); }

}  // namespace UI::Core
