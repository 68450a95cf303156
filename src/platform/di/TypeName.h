#pragma once

// Readable C++ type names for error messages ("Game::IResourceModule", not a mangled symbol).

#include <string>
#include <typeinfo>

namespace Platform::Di {

std::string TypeName(const std::type_info& type);

template <typename T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace Platform::Di
