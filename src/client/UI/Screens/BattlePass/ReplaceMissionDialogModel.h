#pragma once

// ReplaceMissionDialogModel: the quest-replace dialog. Price is the replacement's cost (free: no
// part). Replace acts once per model: a second tap while the dialog hides replaces nothing more.
// BattlePass hides the dialog and shows the premium offer. Close is safe to repeat.

#include <functional>

#include "TypedEntities/Price.h"
#include "UI/Core/AbstractDialogModel.h"
#include "rx/ReactiveProperty.h"

namespace UI::Screens::BattlePass {

class ReplaceMissionDialogModel final : public Core::AbstractDialogModel {
public:
    // `isPremium` must outlive the model.
    ReplaceMissionDialogModel(TypedEntities::Price price, const Platform::Rx::IReadOnlyReactiveProperty<bool>& isPremium,
                              std::function<void()> onReplace);

    const TypedEntities::Price& Price() const { return _price; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsPremium() const { return _isPremium; }

    // The dialog's purchase action; the price the button passes is not used.
    void Replace(const TypedEntities::Price& price);
    void BattlePass();
    void Close() override;

private:
    TypedEntities::Price _price;
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& _isPremium;
    std::function<void()> _onReplace;
};

}  // namespace UI::Screens::BattlePass
