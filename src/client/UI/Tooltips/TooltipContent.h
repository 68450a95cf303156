#pragma once

// TooltipContent<T>: a content that shows data of type T; Init(any) hands the T on to Init(T)
// and fails with InvalidCastError for data of another type (or none). A content class overrides
// Init(const T&) and names the other with `using TooltipContent<T>::Init;`.

#include <any>
#include <string>
#include <typeinfo>

#include "UI/Tooltips/AbstractTooltipContent.h"
#include "di/TypeName.h"
#include "errors/Error.h"

namespace UI::Tooltips {

template <typename T>
class TooltipContent : public AbstractTooltipContent {
public:
    const std::type_info& DataType() const final { return typeid(T); }

    void Init(const std::any& data) final {
        const T* typed = std::any_cast<T>(&data);
        if (!typed) {
            std::string message = "Unable to cast object of type '";
            message += data.has_value() ? Platform::Di::TypeName(data.type()) : std::string("null");
            message += "' to type '";
            message += Platform::Di::TypeName(typeid(T));
            message += "'.";
            throw Platform::InvalidCastError(message);
        }
        Init(*typed);
    }

    virtual void Init(const T& data) = 0;
};

}  // namespace UI::Tooltips
