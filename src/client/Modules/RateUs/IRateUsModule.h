#pragma once

// IRateUsModule: takes the player's star rating from the rate-us dialog. `rating` is the number
// of stars chosen, 1 to 5; a rating above 3 leads to the platform's review prompt.

namespace Modules::RateUs {

class IRateUsModule {
public:
    virtual ~IRateUsModule() = default;

    virtual void Rate(int rating) = 0;
};

}  // namespace Modules::RateUs
