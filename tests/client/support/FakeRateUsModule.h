#pragma once

// FakeRateUsModule: records every rating it is given.

#include <vector>

#include "Modules/RateUs/IRateUsModule.h"

namespace Support {

class FakeRateUsModule final : public Modules::RateUs::IRateUsModule {
public:
    void Rate(int rating) override { Ratings.push_back(rating); }

    std::vector<int> Ratings;
};

}  // namespace Support
