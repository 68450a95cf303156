#pragma once

// SimpleRewardInfoModel: the small dialog of one resource reward earned over a span of time: the
// offline income at game start, or the income of a used time skip. The time-skip form names the
// skip (IsEvent false); the offline form says whether the player is in an event world (no skip).
// Rank is the player's rank when Inject ran, 0 without it. The data's amount text is made once,
// at construction, and never changes.

#include <memory>
#include <optional>
#include <string>

#include "TypedEntities/ItemQuantity.h"
#include "TypedEntities/Level.h"
#include "TypedEntities/TimeSkipId.h"
#include "TypedEntities/TimeStamp.h"
#include "UI/Core/AbstractDialogModel.h"
#include "rx/ReactiveProperty.h"

namespace GameLogic::Modules::Rank {
class IRankModule;
}

namespace UI::Models::SimpleReward {

class ISimpleRewardInfoData {
public:
    virtual ~ISimpleRewardInfoData() = default;

    virtual TypedEntities::TimeStamp DeltaTime() const = 0;
    virtual const std::optional<std::string>& ResourceIcon() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& RewardValueLabel() const = 0;
};

class SimpleRewardInfoData final : public ISimpleRewardInfoData {
public:
    SimpleRewardInfoData(const Balance::ItemQuantity& amount, TypedEntities::TimeStamp deltaTime);

    TypedEntities::TimeStamp DeltaTime() const override { return _deltaTime; }
    const std::optional<std::string>& ResourceIcon() const override { return _resourceIcon; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& RewardValueLabel() const override { return _label; }

private:
    TypedEntities::TimeStamp _deltaTime;
    std::optional<std::string> _resourceIcon;
    Platform::Rx::ReactiveProperty<std::string> _label;
};

class SimpleRewardInfoModel final : public UI::Core::AbstractDialogModel {
public:
    SimpleRewardInfoModel(const Balance::ItemQuantity& amount, TypedEntities::TimeStamp deltaTime, TypedEntities::TimeSkipId id);
    SimpleRewardInfoModel(const Balance::ItemQuantity& amount, TypedEntities::TimeStamp deltaTime, bool isEvent);

    const std::optional<TypedEntities::TimeSkipId>& TimeSkip() const { return _timeSkip; }
    bool IsEvent() const { return _isEvent; }
    TypedEntities::Level Rank() const { return _rank; }
    const ISimpleRewardInfoData& Data() const { return _data; }

    // Throws ArgumentNullError for an empty module.
    void Inject(const std::shared_ptr<GameLogic::Modules::Rank::IRankModule>& rankModule);
    void Close() override;

private:
    std::optional<TypedEntities::TimeSkipId> _timeSkip;
    bool _isEvent = false;
    TypedEntities::Level _rank = TypedEntities::Level::Zero();
    SimpleRewardInfoData _data;
};

}  // namespace UI::Models::SimpleReward
