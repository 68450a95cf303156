#pragma once

// TimeWrapSelectDialog: the dialog of TimeWrapSelectModel: the shop's time-skip section over the
// model's packs. Binding initialises the section with the model's Data(); absent data (always, so
// far) hides the section. No template shows it, since nothing opens the dialog.

#include <memory>

#include "UI/Core/AbstractDialog.h"
#include "UI/Screens/Shop/ShopCategories.h"
#include "UI/Screens/Shop/TimeWrapSelectModel.h"
#include "engine/WeakRef.h"

namespace UI::Screens::Shop {

class TimeWrapSelectDialog final : public Core::AbstractDialog<TimeWrapSelectModel> {
public:
    TimeWrapSelectDialog(Core::DialogParts dialog, TimeWrapCategory& timeWrapCategoryData)
        : AbstractDialog(std::move(dialog)), _timeWrapCategoryData(&timeWrapCategoryData) {}

protected:
    void OnBind(const std::shared_ptr<TimeWrapSelectModel>& model) override {
        if (auto* section = _timeWrapCategoryData.Get()) section->Init(model ? model->Data() : nullptr);
    }

private:
    Platform::Engine::WeakRef<TimeWrapCategory> _timeWrapCategoryData;
};

}  // namespace UI::Screens::Shop
