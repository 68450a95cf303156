#pragma once

// AlertData: an alert's message and buttons, fixed at construction:
//   AlertData(message, buttons)          any buttons, in the given order;
//   AlertData(message, ok)               one Green button;
//   AlertData(message, ok, cancel)       a Green button, then a Red one.

#include <functional>
#include <string>
#include <vector>

#include "UI/Models/Alert/IAlertData.h"

namespace UI::Models::Alert {

class AlertData final : public IAlertData {
public:
    // A button's label and action; the kind comes from the constructor.
    struct Choice {
        std::string Label;
        std::function<void()> Action;
    };

    AlertData(std::string message, std::vector<AlertButton> buttons);
    AlertData(std::string message, Choice ok);
    AlertData(std::string message, Choice ok, Choice cancel);

    const std::string& Message() const override { return _message; }
    const std::vector<AlertButton>& Buttons() const override { return _buttons; }

private:
    std::string _message;
    std::vector<AlertButton> _buttons;
};

}  // namespace UI::Models::Alert
