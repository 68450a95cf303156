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
#include "TypedEntities/AbConfigId.h"
#include "TypedEntities/AdPlacement.h"
#include "TypedEntities/BattlePassMissionId.h"
#include "TypedEntities/BattlePassRewardId.h"
#include "TypedEntities/EventTypeId.h"
#include "TypedEntities/IapId.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/ItemQuantity.h"
#include "TypedEntities/LeaderboardSlotId.h"
#include "TypedEntities/Level.h"
#include "TypedEntities/MissionId.h"
#include "TypedEntities/Price.h"
#include "TypedEntities/SegmentId.h"
#include "TypedEntities/SpecOpsSegmentId.h"
#include "TypedEntities/SpecOpsTrackId.h"
#include "TypedEntities/StoreItemId.h"
#include "TypedEntities/TimeSkipId.h"
#include "TypedEntities/TimeStamp.h"
#include "TypedEntities/WorldId.h"

namespace Balance {

using Scripts::Utils::MathUtils::BigDouble;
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
