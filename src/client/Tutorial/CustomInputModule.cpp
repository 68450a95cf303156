/*
 * Gates UI input by marker id: OnEnable installs two filters on the event system, and they read
 * the module's id set as events arrive, so locking needs no reinstall.
 */
#include "Tutorial/CustomInputModule.h"

#include "Tutorial/TutorialUiIds.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "ui/EventSystem.h"
#include "ui/RectTransform.h"
#include "ui/UiSystem.h"

namespace Tutorial {

namespace {

const UiIdMarker* NearestMarker(const Platform::Ui::RectTransform* node) {
    // Starts at the hit node itself, so the innermost marker decides: an inner marker with an
    // unavailable id blocks the press even inside an available one.
    for (; node; node = node->Parent())
        if (const auto* marker = node->Owner().GetComponent<UiIdMarker>()) return marker;
    return nullptr;
}

}  // namespace

bool CustomInputModule::Admits(const Platform::Ui::RectTransform* hit) const {
    if (_availableIds.empty()) return true;
    const UiIdMarker* marker = NearestMarker(hit);
    // A null hit also ends here, since the search then finds no marker.
    if (!marker || marker->Id().empty()) return false;
    return marker->Id() == TutorialUiIds::NeverLock || _availableIds.contains(marker->Id());
}

void CustomInputModule::OnEnable() {
    auto* system = &Platform::Ui::UiSystem::Current();
    // The event system may outlive the module: the filters hold it weakly and pass all once it is gone.
    Platform::Engine::WeakRef<CustomInputModule> self(this);
    system->Input().SetInputFilter([self](const Platform::Ui::RectTransform* hit, Platform::Ui::EventSystem::InputKind) {
        const auto* module = self.Get();
        return !module || module->Admits(hit);
    });
    system->Input().SetKeyFilter([self](Platform::Engine::Key) {
        const auto* module = self.Get();
        return !module || !module->IsLocked();
    });
}

void CustomInputModule::OnDisable() {
    // Unlike OnEnable, this tolerates having no current UI system; there are then no filters to
    // clear.
    auto* system = Platform::Ui::UiSystem::TryCurrent();
    if (!system) return;
    system->Input().SetInputFilter({});
    system->Input().SetKeyFilter({});
}

}  // namespace Tutorial
