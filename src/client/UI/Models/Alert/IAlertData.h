#pragma once

// IAlertData: what the alert dialog shows: a message and one button per entry, in order. Labels
// are texts the caller has already localized; the dialog runs a button's action on its click.

#include <functional>
#include <string>
#include <vector>

namespace UI::Models::Alert {

// The colour or kind of an alert button.
enum class AlertBtn : int {
    Green = 0,
    Red = 1,
    Yellow = 2,
    Gray = 3,
    Invisible = 4,
};

struct AlertButton {
    AlertBtn Kind = AlertBtn::Green;
    std::string Label;
    std::function<void()> Action;
};

class IAlertData {
public:
    virtual ~IAlertData() = default;

    virtual const std::string& Message() const = 0;
    virtual const std::vector<AlertButton>& Buttons() const = 0;
};

}  // namespace UI::Models::Alert
