/*
 * Works out a bar's fill and its label from the amounts held and needed.
 */
#include "UI/Views/CardBar.h"

#include <algorithm>
#include <cmath>

#include "text/Format.h"

namespace UI::Views {

double CardBar::Fill(const BigDouble& held, const BigDouble& needed) {
    if (!(needed > BigDouble::Zero) || held >= needed) return 1.0;
    if (!(held > BigDouble::Zero)) return 0.0;
    const double fill = (held / needed).ToDouble();
    // NaN would pass through clamp unchanged, so it is made an empty bar first.
    return std::isnan(fill) ? 0.0 : std::clamp(fill, 0.0, 1.0);
}

std::string CardBar::Label(const BigDouble& held, const BigDouble& needed) {
    return Platform::Text::Format("{0}/{1}", held.ToString(), needed.ToString());
}

}  // namespace UI::Views
