#pragma once

// The screen side: every screen is a component on its template's root object, an AbstractScreen
// through BaseScreen<TModel>, shown either by activating its object (SimpleScreen) or by the
// "Show" and "Hide" animation states (AnimatedScreen); dialogs are AbstractDialog<T>.
//
// IScreen<> shows and hides; IScreen<TModel> adds Bind. The manager finds a screen by the exact
// type of its model and binds it through BindModel, which hands the model on as a TModel.
//
// Layers: each screen is drawn in a layer (its template's, else DefaultLayer(): dialogs in the
// dialog layer, other screens in the screen layer). Sibling screens stay in layer order, and a
// screen that is shown comes to the front of its layer (ComeToFront), above the screens of its
// layer shown before it and below every screen of a higher layer.

#include <memory>
#include <optional>
#include <typeindex>

#include "UI/Core/IUIModel.h"
#include "engine/Component.h"
#include "ui/TemplateRegistry.h"

namespace UI::Core {

template <typename TModel = void>
class IScreen;

template <>
class IScreen<void> {
public:
    virtual ~IScreen() = default;
    virtual bool IsShown() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

template <typename TModel>
class IScreen : public virtual IScreen<void> {
public:
    virtual void Bind(std::shared_ptr<TModel> model) = 0;
};

class AbstractScreen : public Platform::Engine::Component, public virtual IScreen<void> {
public:
    virtual std::type_index ModelType() const = 0;
    // Between a Hide and the end of its animation (an animated screen still counts as shown then).
    virtual bool IsHiding() const { return false; }
    // Binds a model of exactly ModelType(); throws InvalidCastError for another.
    virtual void BindModel(std::shared_ptr<IUIModel> model) = 0;

    virtual Platform::Ui::Layer DefaultLayer() const { return Platform::Ui::Layer::Screen; }
    Platform::Ui::Layer Layer() const { return _layer.value_or(DefaultLayer()); }
    void SetLayer(Platform::Ui::Layer layer) { _layer = layer; }

    // Moves its object in front of the sibling screens of its layer and of the layers below.
    void ComeToFront();

private:
    std::optional<Platform::Ui::Layer> _layer;
};

}  // namespace UI::Core
