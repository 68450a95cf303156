#pragma once

// BaseScreen<TModel>: a screen of models of type TModel. OnShowDone and OnHideDone run at the end
// of an animated screen's "Show" and "Hide" animations.

#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "UI/Core/AbstractScreen.h"
#include "di/TypeName.h"
#include "errors/Error.h"

namespace UI::Core {

template <typename TModel>
class BaseScreen : public AbstractScreen, public IScreen<TModel> {
public:
    std::type_index ModelType() const final { return typeid(TModel); }

    void BindModel(std::shared_ptr<IUIModel> model) final {
        auto typed = std::dynamic_pointer_cast<TModel>(model);
        if (!typed) {
            std::string message = "The screen of ";
            message += Platform::Di::TypeName(typeid(TModel));
            message += " cannot bind another model";
            throw Platform::InvalidCastError(message);
        }
        this->Bind(std::move(typed));
    }

protected:
    virtual void OnShowDone() {}
    virtual void OnHideDone() {}
};

}  // namespace UI::Core
