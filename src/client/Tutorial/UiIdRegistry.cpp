/*
 * Each access goes through Markers, which ties the shared table to the running Application.
 */
#include "Tutorial/UiIdRegistry.h"

#include "Tutorial/UiIdMarker.h"
#include "engine/Application.h"

namespace Tutorial {

UiIdRegistry::Map& UiIdRegistry::Markers() {
    const auto* current = Platform::Engine::Application::TryCurrent();
    // A changed Application pointer, including a change to null, empties the table before use.
    if (current != _application) {
        _markers.clear();
        _application = current;
    }
    return _markers;
}

void UiIdRegistry::RegisterId(const std::string& id, UiIdMarker& marker) { Markers()[id] = &marker; }

void UiIdRegistry::UnregisterId(const std::string& id) { Markers().erase(id); }

UiIdMarker* UiIdRegistry::GetItem(const std::string& id) {
    auto& markers = Markers();
    auto found = markers.find(id);
    if (found == markers.end()) return nullptr;
    if (auto* marker = found->second.Get()) return marker;
    // The marker is gone, so its stale entry is dropped during the lookup and HasId reports the id
    // as free.
    markers.erase(found);
    return nullptr;
}

}  // namespace Tutorial
