/*
 * Checks the data once, so Data() can dereference it; Close does nothing without a live UI
 * manager.
 */
#include "UI/Models/Alert/AlertModel.h"

#include <utility>

#include "errors/NotNull.h"

namespace UI::Models::Alert {

AlertModel::AlertModel(std::shared_ptr<const IAlertData> data) : _data(Platform::NotNull(std::move(data), "data")) {}

void AlertModel::Close() {
    if (auto* ui = _uiManager.Get()) ui->Hide<AlertModel>();
}

}  // namespace UI::Models::Alert
