#pragma once

// CustomInputModule: the tutorial's input lock. While the set of available ids is not empty the
// lock is on: a press or a wheel scroll reaches the game only when the nearest UiIdMarker on the
// node hit or one of its ancestors carries an available id or "NEVER_LOCK"; a press or scroll over
// a node without a marker above it, or over nothing, is dropped. Releases, moves and the drag of an
// admitted press always pass, so a press held from before the lock still ends (and clicks when
// released over its element). While the lock is on the back key and Enter are dropped too, so that
// no key closes the dialog a locked step waits on. With the set empty everything passes.
//
// The module puts its filters on the current UI system's event system while it is enabled.

#include <string>
#include <unordered_set>

#include "engine/Component.h"

namespace Platform::Ui {
class RectTransform;
}

namespace Tutorial {

class CustomInputModule final : public Platform::Engine::Component {
public:
    void LockId(const std::string& id) { _availableIds.insert(id); }
    void UnlockId(const std::string& id) { _availableIds.erase(id); }
    void UnlockAll() { _availableIds.clear(); }

    bool IsLocked() const { return !_availableIds.empty(); }
    const std::unordered_set<std::string>& AvailableIds() const { return _availableIds; }

    // Whether a press or scroll on `hit` (null: nothing) gets through.
    bool Admits(const Platform::Ui::RectTransform* hit) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unordered_set<std::string> _availableIds;
};

}  // namespace Tutorial
