#pragma once

// BattlePassQuest: the screen data of one battle-pass quest slot. A waiting quest has no running
// condition yet, so its progress text and the concrete part of its description are bound once, the
// first time the quest is unlocked (at construction when it already is). The description is the
// condition type's text with "item_name", "action" and, once unlocked, "concrete" (empty for the
// "any" item, else "condition.concrete" with the item's name and the threshold, 1 when absent).
// The actions do nothing when empty; Dispose ends the texts and subscriptions, not the mission.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BigNumbers/BigDouble.h"
#include "GameLogic/Modules/BattlePass/IBattlePassMission.h"
#include "UI/Text/ILocale.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Screens::BattlePass {

class IBattlePassQuestData : public Platform::Rx::IDisposable {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using OptionalTime = GameLogic::Modules::BattlePass::IBattlePassMission::OptionalTime;

    virtual const std::string& Id() const = 0;
    virtual const std::optional<std::string>& RewardIcon() const = 0;
    virtual const std::optional<std::string>& TokenIcon() const = 0;
    virtual const BigDouble& RewardAmount() const = 0;
    virtual const BigDouble& TokensAmount() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& UnlockPrice() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsLocked() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& UnlockTime() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Desc() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<float>& Progress() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& ProgressText() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsCompleted() const = 0;
    virtual void Collect() = 0;
    virtual void Replace() = 0;
    virtual void UnlockNow() = 0;
    virtual void Premium() = 0;
};

class BattlePassQuest final : public IBattlePassQuestData {
public:
    using MissionAction = std::function<void(const std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassMission>&)>;

    BattlePassQuest(std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassMission> mission, MissionAction onReplace,
                    MissionAction onUnlockNow, std::function<void()> onPremium);
    ~BattlePassQuest() override;
    BattlePassQuest(const BattlePassQuest&) = delete;
    BattlePassQuest& operator=(const BattlePassQuest&) = delete;

    const std::string& Id() const override { return _id; }
    const std::optional<std::string>& RewardIcon() const override { return _rewardIcon; }
    const std::optional<std::string>& TokenIcon() const override { return _tokenIcon; }
    const BigDouble& RewardAmount() const override { return _rewardAmount; }
    const BigDouble& TokensAmount() const override { return _tokensAmount; }
    const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& UnlockPrice() const override {
        return _mission->UnlockPrice();
    }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsLocked() const override { return _isLocked; }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& UnlockTime() const override {
        return _mission->TimeToUnlock();
    }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Desc() const override { return _descLocale->Locale(); }
    const Platform::Rx::IReadOnlyReactiveProperty<float>& Progress() const override {
        return _mission->Mission().Progress();
    }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& ProgressText() const override {
        return _progressLocale->Locale();
    }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsCompleted() const override {
        return _mission->Mission().IsCompleted();
    }
    void Collect() override;
    void Replace() override;
    void UnlockNow() override;
    void Premium() override;
    void Dispose() override;

private:
    void BindUnlocked();

    std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassMission> _mission;
    MissionAction _onReplace;
    MissionAction _onUnlockNow;
    std::function<void()> _onPremium;
    std::string _id;
    std::optional<std::string> _rewardIcon;
    std::optional<std::string> _tokenIcon;
    BigDouble _rewardAmount;
    BigDouble _tokensAmount;
    Platform::Rx::ReactiveProperty<bool> _isLocked{false};
    bool _unlockedBound = false;
    std::shared_ptr<UI::Text::ILocale> _descLocale;
    std::shared_ptr<UI::Text::ILocale> _progressLocale;
    // The parameter texts the description shows; ended with it.
    std::vector<std::shared_ptr<UI::Text::ILocale>> _ownedLocales;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::BattlePass
