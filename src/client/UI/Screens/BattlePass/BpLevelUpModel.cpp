#include "UI/Screens/BattlePass/BpLevelUpModel.h"

#include <utility>

namespace UI::Screens::BattlePass {

namespace {

// Made out of line: GCC 12 at -O3 took the optional members of a Price built in the argument list
// for uninitialised (-Wmaybe-uninitialized).
TypedEntities::Price CurrencyPrice(const Balance::ItemQuantity& amount) {
    return TypedEntities::Price(amount, std::nullopt, std::nullopt);
}

}  // namespace

BpLevelUpModel::BpLevelUpModel(TypedEntities::Level level, const Balance::ItemQuantity& price, std::function<void()> onSubmit)
    : _level(level), _onSubmit(std::move(onSubmit)) {
    _purchaseButtonData = std::make_unique<Views::Elements::PurchaseBtnData>(
        CurrencyPrice(price), [this](const TypedEntities::Price&) {
            if (auto submit = std::exchange(_onSubmit, nullptr)) submit();
        });
}

void BpLevelUpModel::Close() {
    if (auto* ui = _uiManager.Get()) ui->Hide<BpLevelUpModel>();
}

}  // namespace UI::Screens::BattlePass
