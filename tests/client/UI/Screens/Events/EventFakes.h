#pragma once

// EventFakes: the event info data over fakes: a schedule (CoreTests::FakeEventScheduleModule) at
// the event "fair_a" of type "fair", a leaderboard (FakeEventLeaderboardsModule), the resource
// module holding the token "ribbons", an event world in the state, the reward view and an
// analytics recorder. Its ranks and places are what a test puts in; NextEvent() is what a collect
// moves the schedule to ("fair_b", which has one rank and one place less).

#include <memory>
#include <string>
#include <vector>

#include "Analytics/AnalyticsService.h"
#include "Balance/MiscData.h"
#include "GameLogic/Modules/Resource/ResourceModule.h"
#include "Localization/LocalizationFacade.h"
#include "PlayerState/State.h"
#include "support/FakeCrashReporter.h"
#include "support/FakeEventLeaderboardsModule.h"
#include "support/FakeEventScheduleModule.h"
#include "support/FakeRewardViewService.h"
#include "support/NamedIcons.h"
#include "support/RecordingAnalyticsProvider.h"
#include "support/RewardDataBuilder.h"
#include "support/TableLocalesProvider.h"

namespace Support {

struct EventFakes {
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using RewardType = Balance::Rewards::RewardType;

    static Balance::Events::EventRankRewardData Rank(int rank, Balance::Rewards::RewardType type = RewardType::Resources,
                                                     const char* id = "gold", double amount = 5) {
        return {TypedEntities::EventTypeId("fair"), TypedEntities::Level(rank), {CoreTests::Reward(type, id, amount)}};
    }
    static Balance::Events::LeaderboardReward Place(const char* position, const char* id = "gold", double amount = 100) {
        return {TypedEntities::EventTypeId("fair"), TypedEntities::LeaderboardSlotId(position), position,
                TypedEntities::ItemId("ribbons"), {CoreTests::Reward(RewardType::Resources, id, amount)}};
    }
    static PlayerState::EventInfo Event(const char* world) {
        return {TypedEntities::WorldId(world), TypedEntities::EventTypeId("fair"), {}, {}, TypedEntities::TimeStamp(7200)};
    }

    EventFakes() {
        (*common)[TypedEntities::ItemId("ribbons")] = BigDouble(0);
        resources = std::make_shared<GameLogic::Modules::Resource::ResourceModule>(
            common, std::make_shared<PlayerState::Resource::ResourceStorage>(), nullptr);
        misc->EventToken = TypedEntities::ItemId("ribbons");
        analyticsService->AddProvider(analytics);
        state->EventWorld = std::make_shared<PlayerState::WorldState>();
        state->EventWorld->Rank = TypedEntities::Level(3);
        schedule->event.Set(Event("fair_a"));
        schedule->timeToEnd.Set(TypedEntities::TimeStamp(3600));
        schedule->haveActiveEvent.Set(true);
        // A collect closes the event world and moves to the next event, whose lists the
        // leaderboard module has switched to before the screens hear of it.
        leaderboards->OnCollect = [this] {
            state->EventWorld.reset();
            resources->SetAmount(TypedEntities::ItemId("ribbons"), BigDouble(0));
            if (leaderboards->rankRewards.Count() > 0) leaderboards->rankRewards.RemoveAt(leaderboards->rankRewards.Count() - 1);
            if (leaderboards->leaderboardRewards.Count() > 0) leaderboards->leaderboardRewards.RemoveAt(0);
            schedule->event.Set(Event("fair_b"));
        };
    }

    // Waiting rewards: the event is over, its world still there.
    void EndEvent() {
        schedule->timeToEnd.Set(std::nullopt);
        schedule->canCollect.Set(true);
    }

    ScopedNamedIcons icons;
    std::shared_ptr<PlayerState::Resource::CommonResourceStorage> common =
        std::make_shared<PlayerState::Resource::CommonResourceStorage>();
    std::shared_ptr<GameLogic::Modules::Resource::ResourceModule> resources;
    std::shared_ptr<Balance::MiscData> misc = std::make_shared<Balance::MiscData>();
    std::shared_ptr<CoreTests::FakeEventScheduleModule> schedule = std::make_shared<CoreTests::FakeEventScheduleModule>();
    std::shared_ptr<FakeEventLeaderboardsModule> leaderboards = std::make_shared<FakeEventLeaderboardsModule>(schedule);
    std::shared_ptr<CoreTests::RecordingAnalyticsProvider> analytics = std::make_shared<CoreTests::RecordingAnalyticsProvider>();
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> analyticsService =
        std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<CoreTests::FakeCrashReporter>());
    std::shared_ptr<PlayerState::State> state = std::make_shared<PlayerState::State>();
    std::shared_ptr<FakeRewardViewService> rewardView = std::make_shared<FakeRewardViewService>();
};

}  // namespace Support
