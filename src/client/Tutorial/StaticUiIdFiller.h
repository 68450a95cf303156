#pragma once

// StaticUiIdFiller: gives its marker a fixed id whenever its element becomes active.

#include <string>

#include "Tutorial/AbstractUiIdFiller.h"

namespace Tutorial {

class StaticUiIdFiller final : public AbstractUiIdFiller {
public:
    StaticUiIdFiller(UiIdMarker& marker, std::string id) : AbstractUiIdFiller(marker), _id(std::move(id)) {}

protected:
    void OnEnable() override { SetMarkerId(_id); }

private:
    std::string _id;
};

}  // namespace Tutorial
