/*
 * Stands in for a quest when a slot or the quests view is tested. Tests write the public fields,
 * the view receives the same fields through the interface as read-only properties, and button
 * commands come back as counters. Nothing is worked out from anything else: completing the quest,
 * for example, leaves the progress and its text as they are.
 */
#pragma once

// FakeQuestData: a battle-pass quest slot's data with every value a plain field, counting its
// commands and how often a view read its description (once per binding), and marked once disposed.

#include <memory>
#include <optional>
#include <string>

#include "UI/Screens/BattlePass/BattlePassQuest.h"
#include "rx/ReactiveProperty.h"

namespace Support {

// The getters return references to the fields, so the object has to live as long as a view is
// bound to it. Tests hold it by shared pointer.
class FakeQuestData final : public UI::Screens::BattlePass::IBattlePassQuestData {
public:
    // The order of the members matters: id is declared before desc, so it copies the parameter
    // before desc moves from it. With the two declarations swapped, id would be copied from a
    // moved-from string.
    explicit FakeQuestData(std::string id) : id(id), desc(std::move(id)) {}

    const std::string& Id() const override { return id; }
    const std::optional<std::string>& RewardIcon() const override { return rewardIcon; }
    const std::optional<std::string>& TokenIcon() const override { return tokenIcon; }
    const BigDouble& RewardAmount() const override { return rewardAmount; }
    const BigDouble& TokensAmount() const override { return tokensAmount; }
    const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& UnlockPrice() const override { return unlockPrice; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsLocked() const override { return isLocked; }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& UnlockTime() const override { return unlockTime; }
    // A view that binds again reads this again, so a count that stays the same shows that a slot
    // was left alone.
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Desc() const override {
        ++descReads;
        return desc;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<float>& Progress() const override { return progress; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& ProgressText() const override { return progressText; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsCompleted() const override { return isCompleted; }
    void Collect() override { ++collected; }
    void Replace() override { ++replaced; }
    void UnlockNow() override { ++unlockedNow; }
    // Counts nothing: the tests follow premium taps through the action they pass to Init.
    void Premium() override {}
    // Sets a flag and leaves the values readable, so a test can find a disposed quest that is
    // still on show.
    void Dispose() override { disposed = true; }

    std::string id;
    std::optional<std::string> rewardIcon = "item:gold";
    std::optional<std::string> tokenIcon = "item:bp_token";
    BigDouble rewardAmount{25.0};
    BigDouble tokensAmount{10.0};
    // Shown as "5" with the hard currency icon until a test sets another price.
    Platform::Rx::ReactiveProperty<Balance::ItemQuantity> unlockPrice{
        Balance::ItemQuantity(TypedEntities::ItemId("hardcurrency"), BigDouble(5.0))};
    Platform::Rx::ReactiveProperty<bool> isLocked{false};
    Platform::Rx::ReactiveProperty<OptionalTime> unlockTime;
    Platform::Rx::ReactiveProperty<std::string> desc;
    Platform::Rx::ReactiveProperty<float> progress{0.5f};
    Platform::Rx::ReactiveProperty<std::string> progressText{"1/2"};
    Platform::Rx::ReactiveProperty<bool> isCompleted{false};
    // Mutable because the getter that raises it is const.
    mutable int descReads = 0;
    int collected = 0;
    int replaced = 0;
    int unlockedNow = 0;
    bool disposed = false;
};

}  // namespace Support
