#include "UI/Screens/BattlePass/BpLevelUpModel.h"

#include <utility>

namespace UI::Screens::BattlePass {

BpLevelUpModel::BpLevelUpModel(TypedEntities::Level level, const Balance::ItemQuantity& price, std::function<void()> onSubmit)
    : _level(level), _onSubmit(std::move(onSubmit)) {
    _purchaseButtonData = std::make_unique<Views::Elements::PurchaseBtnData>(
        TypedEntities::Price(price), [this](const TypedEntities::Price&) {
            if (auto submit = std::exchange(_onSubmit, nullptr)) submit();
        });
}

void BpLevelUpModel::Close() {
    if (auto* ui = _uiManager.Get()) ui->Hide<BpLevelUpModel>();
}

}  // namespace UI::Screens::BattlePass
