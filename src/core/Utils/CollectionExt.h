#pragma once

// Random and weighted picks over collections, and list slices.
//
// The picks return a reference into the collection (RandomElement, which copies the collection
// first, returns a copy). A pick from an empty collection is an IndexOutOfRangeError naming the
// operation, and so is an index the random provider gives outside the collection.
//
// Weighted pick: with total = the sum of all weights, r = Range(0, total + 1) (0 to total, both
// included); walking in order, the first element whose weight is at least r wins, otherwise its
// weight is taken off r. So element i wins r in (sum of the weights before it, that sum + w_i],
// and the first one also wins r = 0: its chance is (w_0 + 1) / (total + 1), every other one's
// w_i / (total + 1). Without a winner (only with negative weights) the last element is returned.
// Weights are 32-bit integers summed in 64 bits; a total whose r range does not fit the random
// provider's int range is an OverflowError.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <ranges>
#include <string>
#include <type_traits>
#include <vector>

#include "Utils/Random/IRandomProvider.h"
#include "errors/Error.h"

namespace Utils {

class CollectionExt final {
public:
    CollectionExt() = delete;

    template <std::ranges::random_access_range R>
    static decltype(auto) RandomElementAtArray(R& array, Random::IRandomProvider& randomProvider) {
        return PickAt(array, randomProvider, "RandomElementAtArray");
    }

    template <std::ranges::random_access_range R>
    static decltype(auto) RandomElementAtList(R& list, Random::IRandomProvider& randomProvider) {
        return PickAt(list, randomProvider, "RandomElementAtList");
    }

    template <std::ranges::input_range R>
    static std::ranges::range_value_t<R> RandomElement(R&& collection, Random::IRandomProvider& randomProvider) {
        std::vector<std::ranges::range_value_t<R>> array(std::ranges::begin(collection), std::ranges::end(collection));
        return PickAt(array, randomProvider, "RandomElement");
    }

    template <std::ranges::forward_range R, typename F>
    static decltype(auto) WeightedRandom(R& collection, F&& weightAccessor, Random::IRandomProvider& randomProvider) {
        return Weighted(collection, weightAccessor, randomProvider, "WeightedRandom");
    }

    template <std::ranges::random_access_range R, typename F>
    static decltype(auto) WeightedRandomInArray(R& array, F&& weightAccessor, Random::IRandomProvider& randomProvider) {
        return Weighted(array, weightAccessor, randomProvider, "WeightedRandomInArray");
    }

    template <std::ranges::random_access_range R, typename F>
    static decltype(auto) WeightedRandomInList(R& list, F&& weightAccessor, Random::IRandomProvider& randomProvider) {
        return Weighted(list, weightAccessor, randomProvider, "WeightedRandomInList");
    }

    // The elements after `index` (index + 1 to the end); empty when index is negative or not
    // below the count.
    template <typename T>
    static std::vector<T> GetElementsAfter(const std::vector<T>& list, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
        return std::vector<T>(list.begin() + index + 1, list.end());
    }

    // The elements from the first through `index`; the whole list when index is at or beyond the
    // last element; empty when index is negative.
    template <typename T>
    static std::vector<T> GetElementsFromStartTillIndex(const std::vector<T>& list, int index) {
        if (index < 0) return {};
        const auto count = std::min(list.size(), static_cast<std::size_t>(index) + 1);
        return std::vector<T>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count));
    }

private:
    template <typename R>
    static decltype(auto) PickAt(R& items, Random::IRandomProvider& randomProvider, const char* operation) {
        const auto size = std::ranges::size(items);
        if (size == 0) throw Platform::IndexOutOfRangeError(std::string(operation) + ": the collection is empty");
        if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
            throw Platform::OverflowError(std::string(operation) + ": the collection is too large");
        const int count = static_cast<int>(size);
        const int index = randomProvider.Range(0, count);
        if (index < 0 || index >= count)
            throw Platform::IndexOutOfRangeError(std::string(operation) + ": index " + std::to_string(index) +
                                                 " is outside a collection of " + std::to_string(count));
        return *(std::ranges::begin(items) + index);
    }

    template <typename R, typename F>
    static decltype(auto) Weighted(R& items, F& weightAccessor, Random::IRandomProvider& randomProvider,
                                   const char* operation) {
        using Weight = decltype(weightAccessor(*std::ranges::begin(items)));
        static_assert(std::integral<std::remove_cvref_t<Weight>> && sizeof(Weight) <= sizeof(std::int32_t),
                      "weights are 32-bit integers");

        if (std::ranges::empty(items))
            throw Platform::IndexOutOfRangeError(std::string(operation) + ": the collection is empty");
        std::int64_t total = 0;
        for (auto&& item : items) total += static_cast<std::int64_t>(weightAccessor(item));
        const std::int64_t upper = total + 1;
        if (upper > std::numeric_limits<int>::max() || upper < std::numeric_limits<int>::min())
            throw Platform::OverflowError(std::string(operation) + ": the total weight " + std::to_string(total) +
                                          " is out of range");

        std::int64_t r = randomProvider.Range(0, static_cast<int>(upper));
        auto last = std::ranges::begin(items);
        for (auto it = std::ranges::begin(items); it != std::ranges::end(items); ++it) {
            const auto weight = static_cast<std::int64_t>(weightAccessor(*it));
            if (weight >= r) return *it;
            r -= weight;
            last = it;
        }
        return *last;
    }
};

}  // namespace Utils
