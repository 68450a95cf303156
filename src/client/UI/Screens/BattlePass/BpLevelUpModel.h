#pragma once

// BpLevelUpModel: the buy-a-level dialog: the level when it was opened and the purchase button of
// the level's price. The submit runs once per model (a second tap buys nothing more).

#include <functional>
#include <memory>

#include "TypedEntities/Level.h"
#include "TypedEntities/Price.h"
#include "UI/Core/AbstractDialogModel.h"
#include "UI/Views/Elements/PurchaseBtnData.h"

namespace UI::Screens::BattlePass {

class BpLevelUpModel final : public Core::AbstractDialogModel {
public:
    BpLevelUpModel(TypedEntities::Level level, const Balance::ItemQuantity& price, std::function<void()> onSubmit);

    TypedEntities::Level Level() const { return _level; }
    Views::Elements::IPurchaseBtnData& PurchaseButtonData() const { return *_purchaseButtonData; }
    void Close() override;

private:
    TypedEntities::Level _level;
    std::function<void()> _onSubmit;
    std::unique_ptr<Views::Elements::PurchaseBtnData> _purchaseButtonData;
};

}  // namespace UI::Screens::BattlePass
