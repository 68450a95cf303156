#pragma once

// CaravanData: the air-drop dialog's data, read once from the caravan module when it is made: the
// drop on offer (ICaravanModule::Caravan) and its price (CaravanPrice). There must be a drop on
// offer (InvalidOperationError otherwise). Dispose (also on destruction) drops the module, ends the
// reward text and the message text and forgets the take action.

#include <functional>
#include <memory>

#include "GameLogic/Modules/Caravan/ICaravanModule.h"
#include "UI/Models/Caravan/Data/ICaravanData.h"
#include "UI/Text/ILocale.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Models::Caravan::Data {

class CaravanData final : public ICaravanData, public Platform::Rx::IDisposable {
public:
    inline static const TypedEntities::LocaleKey AdMessage{"caravan.message"};
    inline static const TypedEntities::LocaleKey FreeMessage{"caravan.freemessage"};

    // An empty module is an ArgumentNullError; a module without a drop on offer an
    // InvalidOperationError.
    CaravanData(std::shared_ptr<::GameLogic::Modules::Caravan::ICaravanModule> caravanModule, std::function<void()> onTake);
    ~CaravanData() override;
    CaravanData(const CaravanData&) = delete;
    CaravanData& operator=(const CaravanData&) = delete;

    const TypedEntities::ItemId& RewardId() const override { return _rewardId; }
    const std::optional<std::string>& RewardIcon() const override { return _rewardIcon; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& MessageText() const override { return _messageText; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& RewardText() const override { return _rewardText; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsAd() const override { return _isAd; }
    const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& RewardRaw() const override { return _rewardRaw; }
    void OnClick() override;

    void Dispose() override;

private:
    std::shared_ptr<::GameLogic::Modules::Caravan::ICaravanModule> _caravanModule;
    std::function<void()> _onTake;
    TypedEntities::ItemId _rewardId;
    std::optional<std::string> _rewardIcon;
    Platform::Rx::ReactiveProperty<std::string> _messageText;
    Platform::Rx::ReactiveProperty<std::string> _rewardText;
    Platform::Rx::ReactiveProperty<bool> _isAd;
    Platform::Rx::ReactiveProperty<Balance::ItemQuantity> _rewardRaw;
    std::shared_ptr<UI::Text::ILocale> _messageLocale;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Models::Caravan::Data
