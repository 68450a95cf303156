#pragma once

// TemplateRegistry: screen and row templates by name. A template is a C++ builder function: it
// makes the node tree under the root it is given, attaches the view components and hands each
// the nodes and components it needs through its constructor, so that a missing reference does
// not compile. The numbers of its look (sizes, colours, font sizes) sit in one style table beside
// the builder. Templates belong to sets ("Screens", "Tooltips", rows ...) that list them in the
// order they were registered. A screen template may name the layer it is drawn in (screens, then
// dialogs, then overlays such as the tutorial above them); the screen manager keeps its screens in
// layer order, and a shown screen comes to the front of its layer.
//
// Instantiating makes a node named after the template under the parent and runs the builder on
// it. Should the builder throw, the half-built node is hidden and destroyed (at the end of the
// frame) and the exception goes on.
//
//     registry.Register("Screens", "ShopScreen", [](RectTransform& root) {
//         auto& title = RectTransform::Create("Title", &root).Pin({0.5f, 1}, {0, -40}, {600, 80});
//         root.Add<ShopScreen>(title.Add<Text>("Shop"));
//     });
//     auto& shop = registry.Instantiate<ShopScreen>("ShopScreen", &container);

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "errors/Error.h"
#include "ui/RectTransform.h"

namespace Platform::Ui {

// Where a screen is drawn: every screen below every dialog, every dialog below every overlay.
enum class Layer { Screen, Dialog, Overlay };

class TemplateRegistry final {
public:
    using Builder = std::function<void(RectTransform& root)>;

    // Throws ArgumentError for an empty name or builder, or a name registered already.
    void Register(std::string set, std::string name, Builder builder, std::optional<Ui::Layer> layer = {});
    bool Contains(std::string_view name) const;
    // The layer the template was registered with; empty for none or an unknown name.
    std::optional<Ui::Layer> LayerOf(std::string_view name) const;
    // The templates of a set in registration order.
    std::vector<std::string> Names(std::string_view set) const;
    // Forgets every template of a set (instances made already stay); an unknown set changes nothing.
    void ForgetSet(std::string_view set);

    // Throws KeyNotFoundError for an unknown name. `parent` empty: a root object.
    RectTransform& Instantiate(std::string_view name, RectTransform* parent) const;
    // The component T on the instance's root; throws InvalidCastError when it has none.
    template <typename T>
    T& Instantiate(std::string_view name, RectTransform* parent) const {
        RectTransform& root = Instantiate(name, parent);
        if (T* view = root.Owner().GetComponent<T>()) return *view;
        root.Owner().SetActive(false);
        root.Owner().Destroy();
        throw InvalidCastError("The template '" + std::string(name) + "' does not make the expected view");
    }

private:
    struct Entry {
        std::string Set;
        std::string Name;
        Builder Build;
        std::optional<Ui::Layer> Layer;
    };
    const Entry* Find(std::string_view name) const;

    std::vector<Entry> _entries;
};

}  // namespace Platform::Ui
