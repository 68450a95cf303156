/*
 * Execute clears the old run, then passes the marker to Watch directly or through a lookup
 * routine; the click handler sets the done flag.
 */
#include "Tutorial/Actions/WaitClick.h"

#include "Tutorial/TutorialBlock.h"
#include "Tutorial/UiIdRegistry.h"
#include "engine/Waits.h"

namespace Tutorial::Actions {

void WaitClick::Execute(TutorialBlock& block) {
    SetDone(false);
    // This must precede the assignment of `_block`: Stop ends the old lookup through the block
    // that started it.
    Stop();
    _block = block;
    if (auto* marker = UiIdRegistry::GetItem(Data.UiId)) {
        Watch(*marker);
        return;
    }
    _lookUp = block.StartRoutine([this]() -> Platform::Engine::Routine {
        UiIdMarker* marker = nullptr;
        while (!(marker = UiIdRegistry::GetItem(Data.UiId))) co_await Platform::Engine::WaitForEndOfFrame();
        Watch(*marker);
    });
}

void WaitClick::Watch(UiIdMarker& marker) {
    if (!Data.NoLock)
        if (auto* block = _block.Get()) block->Input().LockId(Data.UiId);
    _clicked = marker.Clicked().Subscribe([this] {
        if (!Data.NoLock)
            if (auto* block = _block.Get()) block->Input().UnlockId(Data.UiId);
        // Done is set whether or not the block still exists; only the unlock depends on it.
        SetDone();
        _clicked.Dispose();
    });
}

void WaitClick::Stop() {
    _clicked.Dispose();
    if (auto* block = _block.Get()) block->StopRoutine(_lookUp);
    _lookUp = {};
}

}  // namespace Tutorial::Actions
