#pragma once

#include <memory>
#include <vector>

#include "GameLogic/Modules/IResetController.h"

namespace GameLogic::Modules {

// A list of resettable parts. Adding appends (a part added twice is reset twice); removing takes
// out the first entry of that part; Reset resets each in list order. A part that adds or removes
// parts while being reset changes the list for the next Reset only.
class ResetController final : public IResetController {
public:
    // An empty pointer is an ArgumentNullError.
    void AddResettable(std::shared_ptr<IResettable> resettable) override;
    void RemoveResettable(const std::shared_ptr<IResettable>& resettable) override;
    void Reset() override;

private:
    std::vector<std::shared_ptr<IResettable>> _resettables;
};

}  // namespace GameLogic::Modules
