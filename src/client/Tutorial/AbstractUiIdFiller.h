#pragma once

// AbstractUiIdFiller: sets the id of the UiIdMarker of its element (given by the template).

#include "Tutorial/UiIdMarker.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace Tutorial {

class AbstractUiIdFiller : public Platform::Engine::Component {
protected:
    explicit AbstractUiIdFiller(UiIdMarker& marker) : _marker(&marker) {}

    void SetMarkerId(const std::string& id) {
        if (auto* marker = _marker.Get()) marker->SetId(id);
    }

private:
    Platform::Engine::WeakRef<UiIdMarker> _marker;
};

}  // namespace Tutorial
