#pragma once

// MissionItemData: one mission row of the production screen (and of the mission info dialog).
// Status and Progress are the mission's own values; Completed is true exactly while the status is
// Completed. The description is the condition type's text with "industry_name", "item_name" and
// "action" (the live texts of the condition's item), "rank" (the threshold's whole part, 0 when
// absent) and "concrete" ("") filled in. A mission not activated yet has no condition: its target
// reads 0 and its counter stays 0. ClickMission runs the click action, when there is one, with the
// mission. Dispose (also on destruction) ends the row's texts and subscriptions, not the mission.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BigNumbers/BigDouble.h"
#include "GameLogic/Modules/Conditions/ICondition.h"
#include "GameLogic/Modules/Missions/IMission.h"
#include "UI/Text/ILocale.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Gacha {
class IGachaModule;
}

namespace UI::Models::ProductionScreen {

class IMissionItemData : public Platform::Rx::IDisposable {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using MissionStatus = PlayerState::Missions::MissionStatus;

    virtual const TypedEntities::MissionId& Id() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<MissionStatus>& Status() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<float>& Progress() const = 0;
    virtual const std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::ICondition>& Condition() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& Completed() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Description() const = 0;
    virtual const BigDouble& TargetAmount() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& CurrentAmount() const = 0;
    virtual const std::optional<std::string>& TargetIcon() const = 0;
    virtual const std::optional<std::string>& ChestIcon() const = 0;
    virtual void ClickMission() = 0;
};

class MissionItemData final : public IMissionItemData {
public:
    using ClickAction = std::function<void(const std::shared_ptr<GameLogic::Modules::Missions::IMission>&)>;

    // Throws ArgumentNullError for an empty mission or gacha module.
    MissionItemData(std::shared_ptr<GameLogic::Modules::Missions::IMission> mission,
                    const std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule>& gachaModule, ClickAction onClick);
    ~MissionItemData() override;
    MissionItemData(const MissionItemData&) = delete;
    MissionItemData& operator=(const MissionItemData&) = delete;

    const TypedEntities::MissionId& Id() const override { return _mission->Id(); }
    const Platform::Rx::IReadOnlyReactiveProperty<MissionStatus>& Status() const override { return _mission->Status(); }
    const Platform::Rx::IReadOnlyReactiveProperty<float>& Progress() const override { return _mission->Progress(); }
    const std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::ICondition>& Condition() const override {
        return _condition;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& Completed() const override { return _completed; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Description() const override {
        return _description->Locale();
    }
    const BigDouble& TargetAmount() const override { return _targetAmount; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& CurrentAmount() const override;
    const std::optional<std::string>& TargetIcon() const override { return _targetIcon; }
    const std::optional<std::string>& ChestIcon() const override { return _chestIcon; }
    void ClickMission() override;
    void Dispose() override;

private:
    std::shared_ptr<GameLogic::Modules::Missions::IMission> _mission;
    std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::ICondition> _condition;
    ClickAction _onClick;
    Platform::Rx::ReactiveProperty<bool> _completed{false};
    Platform::Rx::ReactiveProperty<BigDouble> _noCounter;
    BigDouble _targetAmount;
    std::optional<std::string> _targetIcon;
    std::optional<std::string> _chestIcon;
    std::shared_ptr<UI::Text::ILocale> _description;
    std::vector<std::shared_ptr<UI::Text::ILocale>> _parameterLocales;
    Platform::Rx::DisposableList _disposables;
};

}  // namespace UI::Models::ProductionScreen
