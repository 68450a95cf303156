/*
 * Builds a card from a tinted frame and a padded label, then fills it with a rarity and a live
 * text.
 */
#include "UI/Screens/ChestMissionInfo/CardItemView.h"

#include <iterator>
#include <vector>

#include "UI/Screens/ChestMissionInfo/ChestMissionInfoStyle.h"
#include "UI/Views/Elements/StateColorView.h"
#include "Util/ObservableExtension.h"
#include "ui/Builders.h"
#include "ui/Image.h"

namespace UI::Screens::ChestMissionInfo {

using Style = ChestMissionInfoStyle;

CardItemView& CardItemView::Build(Platform::Ui::RectTransform& root) {
    using namespace Platform::Ui;
    auto& back = root.Add<Image>("card_frame");
    // The colours are picked by position, so RarityColors has to follow the numeric order of
    // Balance::Rarity, which Init casts to an index.
    auto& state = root.Add<UI::Views::Elements::StateColorView>(
        back, std::vector<Color>(std::begin(Style::RarityColors), std::end(Style::RarityColors)));
    auto& label = Label("Label", root, Style::CardLabel);
    label.Node().Stretch(Padding::All(Style::Gap));
    return root.Add<CardItemView>(label, state);
}

void CardItemView::Init(Balance::Rarity rarity, const Platform::Rx::IReadOnlyReactiveProperty<std::string>& text) {
    // Drops the earlier text binding, so a card that is initialised again does not have two
    // sources writing to one label.
    Dispose();
    if (auto* label = _label.Get()) _disposableList += Util::ObservableExtension::BindText(text, *label);
    if (auto* state = _stateView.Get()) state->SetState(static_cast<int>(rarity));
}

}  // namespace UI::Screens::ChestMissionInfo
