#pragma once

// The events a ReactiveCollection sends. Indices are those of the collection right after the change.

#include <cstddef>

namespace Platform::Rx {

template <typename T>
struct CollectionAddEvent final {
    std::size_t Index;
    T Value;
};

template <typename T>
struct CollectionRemoveEvent final {
    std::size_t Index;
    T Value;
};

template <typename T>
struct CollectionReplaceEvent final {
    std::size_t Index;
    T OldValue;
    T NewValue;
};

// The value moved from OldIndex to NewIndex (NewIndex counted after taking it out).
template <typename T>
struct CollectionMoveEvent final {
    std::size_t OldIndex;
    std::size_t NewIndex;
    T Value;
};

}  // namespace Platform::Rx
