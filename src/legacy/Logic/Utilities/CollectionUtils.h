#pragma once

// Index searches over a sequence.

#include <ranges>

namespace Logic::Utilities {

class CollectionUtils final {
public:
    CollectionUtils() = delete;

    // The index of the first element the filter accepts, or -1; stops at the first match.
    template <std::ranges::input_range R, typename F>
    static int IndexWhere(R&& sequence, F filter) {
        int index = 0;
        for (auto&& element : sequence) {
            if (filter(element)) return index;
            ++index;
        }
        return -1;
    }

    // The index of the last element the filter accepts, or -1; asks about every element.
    template <std::ranges::input_range R, typename F>
    static int LastIndexWhere(R&& sequence, F filter) {
        int found = -1;
        int index = 0;
        for (auto&& element : sequence) {
            if (filter(element)) found = index;
            ++index;
        }
        return found;
    }
};

}  // namespace Logic::Utilities
