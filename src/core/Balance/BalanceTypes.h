#pragma once

// The shared value types that balance records are made of, gathered in one place so that every
// balance header names them the same way.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "BigNumbers/BigDouble.h"
#include "json/Fields.h"
#include "TypedEntities/Ids.h"
#include "TypedEntities/ItemQuantity.h"
#include "TypedEntities/Level.h"
#include "TypedEntities/Price.h"
#include "TypedEntities/TimeStamp.h"

namespace Balance {

using Scritps::Utils::MathUtils::BigDouble;
using TypedEntities::AbConfigId;
using TypedEntities::AdPlacement;
using TypedEntities::BattlePassMissionId;
using TypedEntities::BattlePassRewardId;
using TypedEntities::EventTypeId;
using TypedEntities::IapId;
using TypedEntities::ItemId;
using TypedEntities::LeaderboardSlotId;
using TypedEntities::Level;
using TypedEntities::MissionId;
using TypedEntities::Price;
using TypedEntities::SegmentId;
using TypedEntities::SpecOpsSegmentId;
using TypedEntities::SpecOpsTrackId;
using TypedEntities::StoreItemId;
using TypedEntities::TimeSkipId;
using TypedEntities::TimeStamp;
using TypedEntities::WorldId;

}  // namespace Balance
