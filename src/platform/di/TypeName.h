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

// The readable name without the outermost name's qualifiers: "A::B::C<D::E>" gives "C<D::E>".
std::string ShortTypeName(const std::type_info& type);

}  // namespace Platform::Di
