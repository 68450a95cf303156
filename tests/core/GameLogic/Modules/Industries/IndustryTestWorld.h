/*
 * Gives the industry tests real modules wired to shared state. The static helpers build balance
 * rows, and the members form a chain in which each is made from those declared above it. Because
 * the parts are held by shared pointers, a test can change the saved set or the amounts and the
 * modules built on them work with the same objects.
 */
#pragma once

// A resource module holding "cash" and "gold", the unlocked-industries wrapper over a saved set,
// and a real condition module that builds its industry conditions from both.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Modules/Conditions/ConditionModule.h"
#include "GameLogic/Modules/Industries/IndustriesStateWrap.h"
#include "GameLogic/Modules/Resource/ResourceModule.h"
#include "Utils/MessageBus/MessageBus.h"

namespace CoreTests {

struct IndustryTestWorld {
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using ItemId = TypedEntities::ItemId;

    static Balance::ConditionData Condition(Balance::ConditionType type, std::string id, std::optional<double> threshold) {
        Balance::ConditionData data;
        data.ConditionType = type;
        data.ConditionId = std::move(id);
        // Without a threshold the field keeps its default, which suits conditions such as an
        // unlocked industry that need no amount.
        if (threshold) data.Threshold = BigDouble(*threshold);
        return data;
    }

    static Balance::IndustryData Industry(const char* id, const char* produces, std::optional<double> cashCost) {
        Balance::IndustryData data;
        data.Id = ItemId(id);
        data.ProducingItem = ItemId(produces);
        // A cost is always in cash. With none given, both cost fields stay as the record's
        // defaults, and the industry has no resource to pay with.
        if (cashCost) {
            data.UnlockCostResourceId = ItemId("cash");
            data.UnlockCostResourceQty = BigDouble(*cashCost);
        }
        return data;
    }

    // Both amounts start at zero, so a test's expected totals come only from what it adds.
    std::shared_ptr<PlayerState::Resource::ResourceStorage> storage =
        std::make_shared<PlayerState::Resource::ResourceStorage>(PlayerState::Resource::ResourceStorage{
            {ItemId("cash"), BigDouble(0.0)}, {ItemId("gold"), BigDouble(0.0)}});
    std::shared_ptr<GameLogic::Modules::Resource::ResourceModule> resources =
        std::make_shared<GameLogic::Modules::Resource::ResourceModule>(
            std::make_shared<PlayerState::Resource::CommonResourceStorage>(), storage, nullptr);
    std::shared_ptr<PlayerState::Industries::IndustriesStatus> unlocked =
        std::make_shared<PlayerState::Industries::IndustriesStatus>();
    std::shared_ptr<GameLogic::Modules::Industries::IndustriesStateWrap> wrap =
        std::make_shared<GameLogic::Modules::Industries::IndustriesStateWrap>(unlocked);
    // The wrapper is handed over through a function. The capture copies the shared pointer, so the
    // function keeps the wrapper alive and does not refer back to this struct.
    std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::ConditionModule> conditions =
        std::make_shared<NewLogic::GameLogic::Modules::Conditions::ConditionModule>(
            resources, std::make_shared<Utils::MessageBus::MessageBus>(), std::make_shared<Balance::GameBalance>(),
            std::make_shared<PlayerState::State>(), [wrap = wrap] { return wrap; });
};

}  // namespace CoreTests
