#pragma once

// The clock of one world over its saved WorldTimeState, which it reads and writes in place.
//
// Created stopped: Update does nothing until Start, so that the offline catch-up runs first. From
// then on every frame moves WorldTime by the frame's length and sets LastUpdate to the universal
// time now, so a jump of the device clock while the game runs never moves the world clock, and the
// next start measures the absence from the last frame that ran.

#include <memory>

#include "GameLogic/Common/ITimeProvider.h"
#include "PlayerState/WorldTimeState.h"
#include "time/IClock.h"

namespace GameLogic::Common {

class TimeProvider final : public ITimeProvider {
public:
    // Empty arguments are an ArgumentNullError.
    TimeProvider(std::shared_ptr<PlayerState::WorldTimeState> timeState, std::shared_ptr<const Platform::IClock> clock);

    Platform::DateTime Now() const override;
    TypedEntities::TimeStamp WorldTime() const override;
    Platform::DayOfWeek DayOfWeek() const override;
    bool IsWeekend() const override;
    bool IsWeekday() const override;
    Platform::DateTime GetLastStartDay(Platform::DayOfWeek dayOfWeek) const override;

    Platform::DateTime GetWeekendOfferStartTime() const { return GetLastStartDay(Platform::DayOfWeek::Friday); }
    Platform::DateTime GetWeekOfferStartTime() const { return GetLastStartDay(Platform::DayOfWeek::Tuesday); }

    // Seconds from LastUpdate to the universal time now: how long the player was away. Never
    // negative: with the device clock set back before LastUpdate the absence counts as zero.
    TypedEntities::TimeStamp ElapsedTime() const;

    bool IsStarted() const { return _isStarted; }
    void Start() { _isStarted = true; }
    // Called once per frame by the world's tick; nothing happens before Start.
    void Update(TypedEntities::TimeStamp deltaTime);

private:
    std::shared_ptr<PlayerState::WorldTimeState> _timeState;
    std::shared_ptr<const Platform::IClock> _clock;
    bool _isStarted = false;
};

}  // namespace GameLogic::Common
