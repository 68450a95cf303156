#pragma once

// AbstractTooltipContent: the view on a tooltip content template's root. DataType is the type of
// data it shows; the tooltip manager picks the template by it.

#include <any>
#include <typeinfo>

#include "engine/Component.h"

namespace UI::Tooltips {

class AbstractTooltipContent : public Platform::Engine::Component {
public:
    virtual const std::type_info& DataType() const = 0;
    // Throws InvalidCastError when data does not hold a DataType().
    virtual void Init(const std::any& data) = 0;
};

}  // namespace UI::Tooltips
