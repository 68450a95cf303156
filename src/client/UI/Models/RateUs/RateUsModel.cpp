/*
 * Passes a chosen rating to the rate-us module and hides the dialog through the UI manager, doing
 * nothing on Close without one.
 */
#include "UI/Models/RateUs/RateUsModel.h"

#include "Modules/RateUs/IRateUsModule.h"
#include "errors/NotNull.h"

namespace UI::Models::RateUs {

RateUsModel::RateUsModel(std::shared_ptr<Modules::RateUs::IRateUsModule> rate)
    : _rate(Platform::NotNull(std::move(rate), "rate")) {}

void RateUsModel::Rate(int rating) { _rate->Rate(rating); }

void RateUsModel::Close() {
    if (auto* ui = _uiManager.Get()) ui->Hide<RateUsModel>();
}

}  // namespace UI::Models::RateUs
