#pragma once

// The screen side: every screen is a component on its template's root object, an AbstractScreen
// through BaseScreen<TModel>, shown either by activating its object (SimpleScreen) or by the
// "Show" and "Hide" animation states (AnimatedScreen); dialogs are AbstractDialog<T>.
//
// IScreen<> shows and hides; IScreen<TModel> adds Bind. The manager finds a screen by the exact
// type of its model and binds it through BindModel, which hands the model on as a TModel.

#include <memory>
#include <typeindex>

#include "UI/Core/IUIModel.h"
#include "engine/Component.h"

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
};

}  // namespace UI::Core
