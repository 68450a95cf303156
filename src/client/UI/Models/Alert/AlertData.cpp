/*
 * Stores an alert's text and buttons; the two shorter constructors build the button list and
 * delegate to the general one, so the members are set in one place.
 */
#include "UI/Models/Alert/AlertData.h"

#include <utility>

namespace UI::Models::Alert {

AlertData::AlertData(std::string message, std::vector<AlertButton> buttons)
    : _message(std::move(message)), _buttons(std::move(buttons)) {}

// The moves fill the braced list, from which the vector copies its elements.
AlertData::AlertData(std::string message, Choice ok)
    : AlertData(std::move(message), {AlertButton{AlertBtn::Green, std::move(ok.Label), std::move(ok.Action)}}) {}

AlertData::AlertData(std::string message, Choice ok, Choice cancel)
    : AlertData(std::move(message), {AlertButton{AlertBtn::Green, std::move(ok.Label), std::move(ok.Action)},
                                     AlertButton{AlertBtn::Red, std::move(cancel.Label), std::move(cancel.Action)}}) {}

}  // namespace UI::Models::Alert
