#pragma once

// A weighted pick over (item, weight) pairs with the old state's generator.

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "Logic/Utilities/Rand.h"
#include "errors/Error.h"

namespace Logic::Utilities {

class WeightedRandomCalculator final {
public:
    WeightedRandomCalculator() = delete;

    // g = total weight x NextDouble(); the items are walked lightest first (ties in array order),
    // taking the first whose weight is at least what is left of g, else the array's last item.
    // ArgumentError for no items.
    template <typename T>
    static T GetRandomItem(Rand& rand, const std::vector<std::pair<T, double>>& items) {
        if (items.empty()) throw ::Platform::ArgumentError("The sequence has no elements. (Parameter 'items')");
        double total = 0;
        for (const auto& item : items) total += item.second;
        double g = total * rand.NextDouble();
        std::vector<const std::pair<T, double>*> byWeight;
        byWeight.reserve(items.size());
        for (const auto& item : items) byWeight.push_back(&item);
        std::stable_sort(byWeight.begin(), byWeight.end(), [](auto* a, auto* b) { return a->second < b->second; });
        for (const auto* item : byWeight) {
            if (g <= item->second) return item->first;
            g -= item->second;
        }
        return items.back().first;
    }
};

}  // namespace Logic::Utilities
