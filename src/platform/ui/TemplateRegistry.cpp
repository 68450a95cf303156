/*
 * Keeps templates in one vector in registration order and finds them by a linear search on the
 * name. Sets only group entries for listing and forgetting: a name is unique across all sets.
 * Instantiate creates the node first and then lets the stored builder fill it.
 */
#include "ui/TemplateRegistry.h"

namespace Platform::Ui {

void TemplateRegistry::Register(std::string set, std::string name, Builder builder, std::optional<Ui::Layer> layer) {
    if (name.empty()) throw ArgumentError("A template needs a name");
    if (!builder) throw ArgumentError("The template '" + name + "' needs a builder");
    if (Find(name)) throw ArgumentError("The template '" + name + "' is registered already");
    _entries.push_back({std::move(set), std::move(name), std::move(builder), layer});
}

// The pointer leads into _entries and holds only until the vector next changes, so it is not to be
// kept.
const TemplateRegistry::Entry* TemplateRegistry::Find(std::string_view name) const {
    for (const Entry& entry : _entries)
        if (entry.Name == name) return &entry;
    return nullptr;
}

bool TemplateRegistry::Contains(std::string_view name) const { return Find(name) != nullptr; }

std::optional<Layer> TemplateRegistry::LayerOf(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->Layer : std::nullopt;
}

std::vector<std::string> TemplateRegistry::Names(std::string_view set) const {
    std::vector<std::string> names;
    for (const Entry& entry : _entries)
        if (entry.Set == set) names.push_back(entry.Name);
    return names;
}

void TemplateRegistry::ForgetSet(std::string_view set) {
    // The remaining entries keep their order, and the names removed can be registered again.
    std::erase_if(_entries, [set](const Entry& entry) { return entry.Set == set; });
}

RectTransform& TemplateRegistry::Instantiate(std::string_view name, RectTransform* parent) const {
    const Entry* entry = Find(name);
    if (!entry) throw KeyNotFoundError("No template is named '" + std::string(name) + "'");
    RectTransform& root = RectTransform::Create(entry->Name, parent);
    try {
        // The builder runs from inside _entries, so it must not register or forget templates while
        // it runs.
        entry->Build(root);
    } catch (...) {
        root.Owner().SetActive(false);
        root.Owner().Destroy();
        throw;
    }
    return root;
}

}  // namespace Platform::Ui
