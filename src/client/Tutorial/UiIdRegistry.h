#pragma once

// UiIdRegistry: the one table of addressable UI elements, id -> the marker that carries it. Tutorial
// steps and the reward effects find elements here by id. One marker per id: the last registered
// wins; UnregisterId removes the entry whichever marker holds it. Entries refer to markers weakly,
// so a destroyed marker is never returned, and the table empties itself when a new Application
// runs (each test's application starts with no ids).

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/WeakRef.h"

namespace Platform::Engine {
class Application;
}

namespace Tutorial {

class UiIdMarker;

class UiIdRegistry final {
public:
    UiIdRegistry() = delete;

    static void RegisterId(const std::string& id, UiIdMarker& marker);
    static void UnregisterId(const std::string& id);
    static bool HasId(const std::string& id) { return GetItem(id) != nullptr; }
    // The marker of the id, or null.
    static UiIdMarker* GetItem(const std::string& id);

private:
    using Map = std::unordered_map<std::string, Platform::Engine::WeakRef<UiIdMarker>>;
    static Map& Markers();

    inline static Map _markers;
    inline static const Platform::Engine::Application* _application = nullptr;
};

}  // namespace Tutorial
