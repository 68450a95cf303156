#pragma once

// AlertModel: the alert dialog's model, over the data given at construction. Close() hides the
// alert screen (safe to repeat).

#include <memory>

#include "UI/Core/AbstractDialogModel.h"
#include "UI/Models/Alert/IAlertData.h"

namespace UI::Models::Alert {

class AlertModel final : public UI::Core::AbstractDialogModel {
public:
    // Throws ArgumentNullError for empty data.
    explicit AlertModel(std::shared_ptr<const IAlertData> data);

    const IAlertData& Data() const { return *_data; }
    void Close() override;

private:
    std::shared_ptr<const IAlertData> _data;
};

}  // namespace UI::Models::Alert
