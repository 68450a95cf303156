#include "UI/Core/AbstractScreen.h"

#include "engine/GameObject.h"

namespace UI::Core {

void AbstractScreen::ComeToFront() {
    Platform::Engine::GameObject& object = Owner();
    Platform::Engine::GameObject* parent = object.Parent();
    if (!parent) return;
    // Siblings are in layer order: its place is before the first sibling of a higher layer.
    std::size_t index = 0;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        Platform::Engine::GameObject& sibling = parent->Child(i);
        if (&sibling == &object) continue;
        const auto* screen = sibling.GetComponent<AbstractScreen>();
        if (screen && screen->Layer() > Layer()) break;
        ++index;
    }
    object.SetSiblingIndex(index);
}

}  // namespace UI::Core
