#include "ui/Image.h"

#include <algorithm>
#include <cmath>

#include "errors/Error.h"

namespace Platform::Ui {

void Image::SetFillAmount(float amount) { _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

void Image::SetFillOrigin(int origin) {
    if (origin < 0 || origin > 3) throw ArgumentOutOfRangeError("The fill origin must be 0 to 3");
    _fillOrigin = origin;
}

float Image::MaterialValue(std::string_view name) const {
    for (const auto& [key, value] : _materialValues)
        if (key == name) return value;
    return 0.0f;
}

void Image::SetMaterialValue(std::string_view name, float value) {
    for (auto& [key, stored] : _materialValues)
        if (key == name) {
            stored = value;
            return;
        }
    _materialValues.emplace_back(std::string(name), value);
}

}  // namespace Platform::Ui
