/*
 * Stands in for the caravan module and publishes its state through reactive properties, which code
 * under test reads or subscribes to. Offer fills the price, the caravan and the enable flag in
 * that order; TakeReward and CancelAirDrop lower the flag again. What the code under test called
 * is kept in public fields for the test to read. No timer runs here: progress moves only through
 * SetProgress, and the enable time keeps its initial value.
 */
#pragma once

// FakeCaravanModule: an ICaravanModule whose drop a test offers by hand (Offer: a reward, free or
// paid with the ad "airdrop_ad"). TakeReward pays as the game module does: only while a drop is on
// offer, once; it records the payment in Paid, raises OnRewardMessage where the game module fires
// CaravanRewardMessage, and ends the offer. CancelAirDrop counts and removes the drop;
// SetPaused is recorded in Paused.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "GameLogic/Modules/Caravan/ICaravanModule.h"
#include "rx/ReactiveProperty.h"

namespace Support {

// Holds one drop's reward and whether an ad pays for it. Type and timer are fixed, and the reward
// parameters stay empty because nothing sets them.
class FakeCaravan final : public GameLogic::Modules::Caravan::ICaravan {
public:
    FakeCaravan(Balance::ItemQuantity reward, bool isAd) : _reward(std::move(reward)), _isAd(isAd) {}

    Balance::AirDrop::CaravanRewardType CaravanRewardType() const override {
        return Balance::AirDrop::CaravanRewardType::SoftCurrency;
    }
    TypedEntities::TimeStamp AirDropTimer() const override { return TypedEntities::TimeStamp(120); }
    bool IsAdsReward() const override { return _isAd; }
    const std::optional<Balance::AirDrop::RewardParams>& RewardParams() const override { return _params; }
    const Balance::ItemQuantity& RewardAmount() const override { return _reward; }
    // Changes the amount in place without notifying anyone, so readers must call RewardAmount
    // again to see it.
    void SetRewardAmount(Balance::ItemQuantity amount) override { _reward = std::move(amount); }

private:
    Balance::ItemQuantity _reward;
    bool _isAd;
    std::optional<Balance::AirDrop::RewardParams> _params;
};

class FakeCaravanModule final : public GameLogic::Modules::Caravan::ICaravanModule {
public:
    // The returned caravan is the same object the module publishes, so a test can go on changing
    // its reward after the offer.
    std::shared_ptr<FakeCaravan> Offer(const char* item, double amount, bool isAd) {
        auto caravan = std::make_shared<FakeCaravan>(
            Balance::ItemQuantity(TypedEntities::ItemId(item), Scripts::Utils::MathUtils::BigDouble(amount)), isAd);
        // The price is a plain field without subscribers. It is set before the properties so that
        // whoever reacts to them already reads the new price.
        _price = isAd ? TypedEntities::Price(std::nullopt, std::nullopt, TypedEntities::AdPlacement("airdrop_ad"))
                      : TypedEntities::Price();
        // The caravan goes out before the flag, so a subscriber that sees the flag turn true finds
        // the drop in place.
        _caravan.Set(caravan);
        _enable.Set(true);
        return caravan;
    }

    const Platform::Rx::IReadOnlyReactiveProperty<float>& CaravanProgress() const override { return _progress; }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::TimeStamp>& EnableTime() const override { return _time; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CaravanEnable() const override { return _enable; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::shared_ptr<GameLogic::Modules::Caravan::ICaravan>>& Caravan()
        const override {
        return _caravan;
    }
    const TypedEntities::Price& CaravanPrice() const override { return _price; }
    std::shared_ptr<GameLogic::Modules::Caravan::ICaravan> GetAirDropReward(int) const override { return nullptr; }
    void TakeReward(const Balance::ItemQuantity& reward) override {
        // A second call for the same drop ends here, because the first one lowered the flag. The
        // same holds after CancelAirDrop and before any Offer.
        if (!_enable.Value() || !_caravan.Value()) return;
        // Records the amount the caller passed, which may differ from the caravan's own
        // RewardAmount.
        Paid.push_back(reward);
        // Lowered before the callback, so a TakeReward made from inside it pays nothing. The
        // caravan itself stays published until the next Offer or CancelAirDrop.
        _enable.Set(false);
        if (OnRewardMessage) OnRewardMessage();
    }
    void CancelAirDrop() override {
        // Counted even when no drop is on offer.
        ++Cancels;
        _caravan.Set(nullptr);
        _enable.Set(false);
    }
    void SetPaused(bool isPaused) override { Paused.push_back(isPaused); }
    void SetProgress(float progress) { _progress.Set(progress); }
    // The last call decides: true then false is not paused, and neither is a module on which
    // SetPaused was never called.
    bool IsPaused() const { return !Paused.empty() && Paused.back(); }

    std::vector<Balance::ItemQuantity> Paid;
    std::vector<bool> Paused;
    int Cancels = 0;
    std::function<void()> OnRewardMessage;

private:
    Platform::Rx::ReactiveProperty<float> _progress{0.0f};
    Platform::Rx::ReactiveProperty<TypedEntities::TimeStamp> _time;
    Platform::Rx::ReactiveProperty<bool> _enable{false};
    Platform::Rx::ReactiveProperty<std::shared_ptr<GameLogic::Modules::Caravan::ICaravan>> _caravan;
    TypedEntities::Price _price;
};

}  // namespace Support
