/*
 * Keeps one element's id entered in UiIdRegistry through enable, disable and the per-frame check,
 * and passes clicks on as Clicked.
 */
#include "Tutorial/UiIdMarker.h"

#include "Tutorial/UiIdRegistry.h"
#include "engine/GameObject.h"
#include "log/EngineLog.h"
#include "ui/RectTransform.h"

namespace Tutorial {

UiIdMarker::UiIdMarker() : UiBehaviour(Platform::Ui::PointerEvents::Click) {}

UiIdMarker::UiIdMarker(std::string id) : UiIdMarker() {
    if (id.empty()) {
        Platform::EngineLog::Error("A UI id marker was given an empty id");
        return;
    }
    _id = std::move(id);
}

void UiIdMarker::SetId(const std::string& id) {
    if (!_id.empty()) UiIdRegistry::UnregisterId(_id);
    if (id.empty()) {
        Platform::EngineLog::Error("The UI id marker on '" + Node().Path() + "' was given an empty id");
        _id.clear();
        return;
    }
    // Stored before the conflict test, so that after the early return Update still knows which id
    // to claim once it is free. A holder that is inactive does not count as a conflict, and its
    // entry is overwritten.
    _id = id;
    if (auto* holder = UiIdRegistry::GetItem(id); holder && holder != this && holder->Owner().ActiveInHierarchy()) {
        Platform::EngineLog::Warning("The UI id '" + id + "' of '" + Node().Path() + "' is already carried by '" +
                                     holder->Node().Path() + "'");
        return;
    }
    UiIdRegistry::RegisterId(_id, *this);
}

void UiIdMarker::OnPointerClick(const Platform::Ui::PointerEventData&) { _clicked.RaiseFrom(Node().Path()); }

void UiIdMarker::OnEnable() {
    if (!_id.empty()) UiIdRegistry::RegisterId(_id, *this);
}

void UiIdMarker::OnDisable() {
    // Removal goes by id, so it also drops an entry held by another marker; that marker's Update
    // puts it back while it is active.
    if (!_id.empty()) UiIdRegistry::UnregisterId(_id);
}

void UiIdMarker::Update() {
    if (!_id.empty() && !UiIdRegistry::HasId(_id)) UiIdRegistry::RegisterId(_id, *this);
}

}  // namespace Tutorial
