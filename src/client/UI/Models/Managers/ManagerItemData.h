#pragma once

// IManagerItemData / ManagerItemData: one card of the managers tab: the researcher's card data
// and the tap on it. A tap on the card (its OnClicked) and Click() both run the click action with
// the researcher. Dispose (also in the destructor) releases the card data.

#include <functional>
#include <memory>

#include "UI/Models/Managers/ICardDataFactory.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"

namespace UI::Models::Managers {

class IManagerItemData {
public:
    virtual ~IManagerItemData() = default;
    virtual const std::shared_ptr<IManagerCardData>& ManagerCard() const = 0;
    virtual void Click() = 0;
};

class ManagerItemData final : public IManagerItemData, public Platform::Rx::IDisposable {
public:
    using IResearcher = GameLogic::Modules::Researchers::IResearcher;
    using ClickAction = std::function<void(const std::shared_ptr<IResearcher>&)>;

    // Throws ArgumentNullError for an empty researcher.
    ManagerItemData(std::shared_ptr<IResearcher> researcher, const ICardDataFactory& cardDataFactory, ClickAction onClick);
    ~ManagerItemData() override { Dispose(); }

    const std::shared_ptr<IManagerCardData>& ManagerCard() const override { return _card; }
    void Click() override { OnClick(); }

    void Dispose() override;

private:
    void OnClick() const;

    std::shared_ptr<IResearcher> _researcher;
    std::shared_ptr<ManagerCardData> _cardData;
    std::shared_ptr<IManagerCardData> _card;
    ClickAction _onClick;
    Platform::Rx::Subscription _clicked;
};

}  // namespace UI::Models::Managers
