#pragma once

// CardBar: the cards-held bar of the researcher cards. The fill is held / needed clamped to
// [0, 1], and full when nothing is needed; the label is "{held}/{needed}" in the numbers' own
// text (no suffixes).

#include <string>

#include "BigNumbers/BigDouble.h"

namespace UI::Views {

struct CardBar final {
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    static double Fill(const BigDouble& held, const BigDouble& needed);
    static std::string Label(const BigDouble& held, const BigDouble& needed);
};

}  // namespace UI::Views
