#pragma once

// Picks over sequences that give "nothing" (an empty pointer) for an empty sequence. The
// pointers point into the sequence.

#include <climits>
#include <memory>
#include <ranges>
#include <string>

#include "errors/Error.h"

namespace Logic::Utilities {

class IEnumerableExtension final {
public:
    IEnumerableExtension() = delete;

    // The first element with the greatest weight; an element weighing INT_MIN is never chosen.
    template <std::ranges::forward_range R, typename F>
    static auto MaxByOrDefault(R& source, F&& weight) {
        decltype(std::addressof(*std::ranges::begin(source))) best = nullptr;
        int bestWeight = INT_MIN;
        for (auto& item : source) {
            const int w = weight(item);
            if (w > bestWeight) {
                best = std::addressof(item);
                bestWeight = w;
            }
        }
        return best;
    }

    // The first element with the smallest weight; an element weighing INT_MAX is never chosen.
    template <std::ranges::forward_range R, typename F>
    static auto MinByOrDefault(R& source, F&& weight) {
        decltype(std::addressof(*std::ranges::begin(source))) best = nullptr;
        int bestWeight = INT_MAX;
        for (auto& item : source) {
            const int w = weight(item);
            if (w < bestWeight) {
                best = std::addressof(item);
                bestWeight = w;
            }
        }
        return best;
    }

    // The element at randomValue modulo the count; a negative value is an ArgumentOutOfRangeError.
    template <std::ranges::forward_range R>
    static auto RandomOrDefault(R& source, int randomValue) {
        decltype(std::addressof(*std::ranges::begin(source))) picked = nullptr;
        const auto count = std::ranges::distance(source);
        if (count == 0) return picked;
        if (randomValue < 0)
            throw ::Platform::ArgumentOutOfRangeError("RandomOrDefault: negative random value " +
                                                    std::to_string(randomValue));
        auto it = std::ranges::next(std::ranges::begin(source), randomValue % count);
        return std::addressof(*it);
    }
};

}  // namespace Logic::Utilities
