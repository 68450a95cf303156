/*
 * Publishes the setting at _index as a text and a value, and turns the active features into the
 * enabled flag.
 */
#include "UI/Screens/ProductionScreen/MultiplierData.h"

#include "errors/NotNull.h"

namespace UI::Screens::ProductionScreen {

MultiplierData::MultiplierData(std::shared_ptr<GameLogic::Modules::IFeaturesModule> featuresModule)
    : _featuresModule(Platform::NotNull(std::move(featuresModule), "featuresModule")) {
    _disposableList += _featuresModule->ActiveFeatures().Subscribe([this](const NewLogic::TypedEntities::Features& features) {
        _isEnabled.Set((features & NewLogic::TypedEntities::Features::Amount) != NewLogic::TypedEntities::Features::None);
    });
    Refresh();
}

void MultiplierData::ClickMultiplier() {
    // Wraps after the last setting: from index 3, (3 + 1) % 4 gives 0, so "max" is followed by
    // "x1".
    _index = (_index + 1) % Settings.size();
    Refresh();
}

void MultiplierData::Refresh() {
    _text.Set(Settings[_index].Text);
    _value.Set(Settings[_index].Value);
}

}  // namespace UI::Screens::ProductionScreen
