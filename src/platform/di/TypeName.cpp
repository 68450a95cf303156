/*
 * Turns type_info names into readable text through the C++ ABI demangler, and can strip the outer
 * qualifiers from the result.
 */
#include "di/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Platform::Di {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    if (status == 0 && demangled) return demangled.get();
    return type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    int depth = 0;
    std::size_t start = 0;
    // Only "::" outside brackets moves the start: in "A::B::C<D::E>" it goes to 3, then 6, and the
    // one inside "<" is passed over at depth 1.
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return name.substr(start);
}

}  // namespace Platform::Di
