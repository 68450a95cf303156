#pragma once

// RateUsModel: the rate-us dialog's model, made once per world. Rate hands the rating the view
// gives (the number of stars chosen, 1 to 5) to the rate-us module unchanged and leaves the
// dialog open; only its close buttons hide it.

#include <memory>

#include "UI/Core/AbstractDialogModel.h"

namespace Modules::RateUs {
class IRateUsModule;
}

namespace UI::Models::RateUs {

class RateUsModel final : public UI::Core::AbstractDialogModel {
public:
    // Throws ArgumentNullError for an empty module.
    explicit RateUsModel(std::shared_ptr<Modules::RateUs::IRateUsModule> rate);

    void Rate(int rating);
    void Close() override;

private:
    std::shared_ptr<Modules::RateUs::IRateUsModule> _rate;
};

}  // namespace UI::Models::RateUs
