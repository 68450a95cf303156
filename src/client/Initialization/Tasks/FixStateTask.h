#pragma once

// FixStateTask: makes the save state of the world being loaded usable and attaches its save
// scheduler. It runs in the world container, once the world's balance has loaded.
//
// With a state in the StateHolder (Data/StateHolder.h) that state is fixed up: it gets the
// buy-amount feature (Features::Amount) once the tutorial "lvl1-purchase-amount" is completed or
// the main world's rank is above 1, and, in a world other than the main one (the current world of
// the context's IWorldReloader), the event world is made from the balance when the state has none.
//
// Without a state the holder's texts are sorted: a text whose old-save tree the holder keeps is that
// old save (the tree is taken out of the holder), any other is sorted by ResolveStateTask::Classify.
// "", "null" and "{}" carry nothing; a text that is not an old save is logged and kept in the data
// folder (ResolveStateTask::ServerKeptAside, LocalKeptAside), since the new state's saves overwrite
// both copies. Of two old saves the local one is migrated only when its "LastUpdate" is strictly later;
// a "LastUpdate" that is missing or not a real "dd:MM:yyyy HH:mm:ss" date counts as earliest, so
// equal times take the server's copy; the other old save is logged and kept as OldSaveNotChosen.
// The old save moves into a new state (StateMigrator); a
// migration that fails is logged ("[MIGRATION] failed: {0}"), its text kept as OldSaveKept and a
// new state used. No text at all: a new state. Only the main world makes a new state: an event
// world without a state fails the task.
//
// Then the state becomes the holder's State (the next world load starts from the same object), a
// StateSaveScheduler over the local file and the backend is bound in the context under its own
// type and made at once (so the context's Dispose runs its last save), and the AnalyticsService
// gets a GameParamsFetcher over the state and the world.
//
// Compensation() is what a migration paid; none when nothing was migrated. When it holds a value
// and the context has a screen manager (UI::Core::IUIManager), the migration dialog is shown with
// it (MigrationModel, ShowAndBind). No log line holds a state text or the device id.
//
// From the context: Data::StateHolder, IWorldReloader, Platform::IClock, Platform::IResourceFolder,
// Platform::Services::IDeviceInfo, HttpNetwork::HttpNetworkManager, Settings::GameSettingsData,
// NewLogic::Analytics::AnalyticsService; optional: Platform::Services::IDataFolder,
// PluginsIntegration::CrashReporting::ICrashReporter, UI::Core::IUIManager.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Balance/GameBalance.h"
#include "BigNumbers/BigDouble.h"
#include "Initialization/Core/IRequireTask.h"
#include "Initialization/Core/SyncInitTask.h"
#include "Initialization/Data/StateHolder.h"
#include "Initialization/Tasks/LoadWorldBalance.h"
#include "PlayerState/State.h"
#include "TypedEntities/WorldId.h"
#include "json/Document.h"
#include "time/DateTime.h"

namespace Initialization::Tasks {

class FixStateTask final : public Core::SyncInitTask, public Core::IRequireTask<LoadWorldBalance> {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    static constexpr std::string_view AmountTutorial = "lvl1-purchase-amount";
    static constexpr std::string_view LocalKeptAside = "local-state.unusable.json";
    static constexpr std::string_view OldSaveKept = "old-save.json";
    static constexpr std::string_view OldSaveNotChosen = "old-save.not-chosen.json";

    void SetRequirement(LoadWorldBalance& balance) override { _balance = balance.Data(); }

    const std::shared_ptr<PlayerState::State>& State() const { return _state; }
    const std::optional<BigDouble>& Compensation() const { return _compensation; }

    // An old save's "LastUpdate" text, "dd:MM:yyyy HH:mm:ss", as a time of unspecified kind; none
    // when it is not that shape or not a real date.
    static std::optional<Platform::DateTime> ParseOldSaveTime(std::string_view text);

protected:
    void OnExecute() override;

private:
    void FixUp(PlayerState::State& state, const TypedEntities::WorldId& worldId) const;
    std::shared_ptr<PlayerState::State> FromTexts(Data::StateHolder& holder);
    std::shared_ptr<PlayerState::State> Migrate(const Platform::Json::Document& oldSave, const std::string& text);
    std::shared_ptr<PlayerState::State> NewState() const;
    void AttachSaving(Data::StateHolder& holder, const TypedEntities::WorldId& worldId);
    void ShowMigration() const;

    Balance::GameBalance _balance;
    std::shared_ptr<PlayerState::State> _state;
    std::optional<BigDouble> _compensation;
};

}  // namespace Initialization::Tasks
