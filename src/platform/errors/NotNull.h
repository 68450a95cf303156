#pragma once

// Constructor-argument check shared by the game's modules: an empty pointer is an
// ArgumentNullError naming the parameter, in the usual wording.

#include <memory>
#include <string>

#include "errors/Error.h"

namespace Platform {

template <typename T>
std::shared_ptr<T> NotNull(std::shared_ptr<T> value, const char* name) {
    if (!value) throw ArgumentNullError(std::string("Value cannot be null. (Parameter '") + name + "')");
    return value;
}

}  // namespace Platform
