#pragma once

// IRateUsModule: takes the player's star rating from the rate-us dialog. `rating` is the chosen
// star's index, 0 for the first; only the best rating leads to the platform's review prompt.

namespace Modules::RateUs {

class IRateUsModule {
public:
    virtual ~IRateUsModule() = default;

    virtual void Rate(int rating) = 0;
};

}  // namespace Modules::RateUs
