/*
 * Pairs a researcher with its card and sends the card's taps to the click action; with an empty
 * action a tap does nothing.
 */
#include "UI/Models/Managers/ManagerItemData.h"

#include "errors/NotNull.h"

namespace UI::Models::Managers {

// Later initializers read _researcher, as the parameter is already moved from; this relies on the
// members' declaration order.
ManagerItemData::ManagerItemData(std::shared_ptr<IResearcher> researcher, const ICardDataFactory& cardDataFactory,
                                 ClickAction onClick)
    : _researcher(Platform::NotNull(std::move(researcher), "researcher")),
      _cardData(Platform::NotNull(cardDataFactory.Create(_researcher), "card")),
      _card(_cardData),
      _onClick(std::move(onClick)) {
    _clicked = _cardData->OnClicked().Subscribe([this](const IResearcher&) { OnClick(); });
}

void ManagerItemData::OnClick() const {
    if (_onClick) _onClick(_researcher);
}

void ManagerItemData::Dispose() {
    _clicked.Dispose();
    if (_cardData) _cardData->Dispose();
}

}  // namespace UI::Models::Managers
