/*
 * Settles on one save state for the world being loaded, then wires saving and analytics to it. A
 * state already in the holder is adjusted in place; otherwise the holder's two texts compete, and
 * the winner is migrated into a new state. Both ways end in _state, which AttachSaving shares with
 * the holder, the save scheduler and the analytics parameters. A successful migration also leaves
 * its compensation behind, and that value alone decides whether the dialog is attempted. The
 * balance must have been set through SetRequirement first, because new states, event states and
 * migration all use it.
 */
#include "Initialization/Tasks/FixStateTask.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>
#include <vector>

#include "Analytics/AnalyticsService.h"
#include "GameLogic/StateFactory.h"
#include "HttpNetwork/HttpNetworkManager.h"
#include "Initialization/IWorldReloader.h"
#include "Initialization/Tasks/ResolveStateTask.h"
#include "PluginsIntegration/Analytics/GameParamsFetcher.h"
#include "Protobuf/JsonProtoReader.h"
#include "PluginsIntegration/CrashReporting/ICrashReporter.h"
#include "Settings/GameSettingsData.h"
#include "StateLogic/FileStateSaver.h"
#include "StateLogic/NetworkStateSaver.h"
#include "StateLogic/StateReaderWriterUtils.h"
#include "StateLogic/StateSaveScheduler.h"
#include "StateMigrator/StateMigrator.h"
#include "TypedEntities/Features.h"
#include "TypedEntities/TutorialId.h"
#include "UI/Core/IUIManager.h"
#include "UI/Screens/Migration/MigrationModel.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "resources/IResourceFolder.h"
#include "services/IDeviceInfo.h"
#include "time/IClock.h"

namespace Initialization::Tasks {

using NewLogic::TypedEntities::Features;
using Platform::EngineLog;
using SaveState = PlayerState::State;

namespace {

// One of the holder's texts that is an old save.
struct OldSave {
    // Points into the holder's text without owning it, so that text must stay unchanged until the
    // migration and any keeping aside are over.
    const std::string* Text = nullptr;
    Platform::Json::Document Tree;
    std::optional<Platform::DateTime> LastUpdate;  // none: earliest
};

}  // namespace

std::optional<Platform::DateTime> FixStateTask::ParseOldSaveTime(std::string_view text) {
    // Old dates have one reader: the date parser of the old saves' JSON form.
    return Protobuf::JsonProtoReader::ParseDate(text);
}

void FixStateTask::OnExecute() {
    auto holder = _context->Resolve<Data::StateHolder>();
    const TypedEntities::WorldId worldId = _context->Resolve<IWorldReloader>()->WorldId();
    if (holder->State) {
        // The same object, not a copy: the fix-ups change the state that the holder already
        // shares.
        _state = holder->State;
        FixUp(*_state, worldId);
    } else {
        // Checked before FromTexts, which empties the holder's trees and may write kept-aside
        // copies; a refused world leaves the holder as it was.
        if (worldId != TypedEntities::WorldId::Main()) {
            std::string message = "No state to enter the world ";
            message += worldId.Value().value_or("");
            message += " with";
            throw Platform::InvalidOperationError(message);
        }
        _state = FromTexts(*holder);
    }
    AttachSaving(*holder, worldId);
    // Last, so the state is already in the holder and has its scheduler when the dialog opens.
    ShowMigration();
}

void FixStateTask::ShowMigration() const {
    if (!_compensation) return;
    // The screen manager is bound once the UI exists; a headless world owner has none.
    if (auto ui = _context->TryResolve<UI::Core::IUIManager>())
        ui->ShowAndBind(std::make_shared<UI::Screens::Migration::MigrationModel>(*_compensation));
}

void FixStateTask::FixUp(SaveState& state, const TypedEntities::WorldId& worldId) const {
    if (state.Common) {
        const auto& tutorials = state.Common->CompletedTutorials;
        const bool amountTutorial =
            tutorials && std::find(tutorials->begin(), tutorials->end(), TypedEntities::TutorialId(AmountTutorial)) !=
                             tutorials->end();
        // Either condition is enough: rank 2 grants the feature without the tutorial, rank 1 does
        // not. The flag is or-ed in, so the other features stay and running this again on a later
        // world load changes nothing.
        if (amountTutorial || (state.MainWorld && state.MainWorld->Rank.Value() > 1))
            state.Common->ActiveFeatures |= Features::Amount;
    }
    if (worldId != TypedEntities::WorldId::Main() && !state.EventWorld)
        GameLogic::StateFactory::CreateEventState(state, _balance, *_context->Resolve<Platform::IClock>());
}

// Gives a usable state whatever the texts hold. The loop sorts each copy and fills Found only for
// an old save; the part after it picks one, keeps the loser aside and migrates the winner.
std::shared_ptr<SaveState> FixStateTask::FromTexts(Data::StateHolder& holder) {
    struct Copy {
        const std::optional<std::string>& Text;
        std::optional<Platform::Json::Document>& Tree;  // the old save ResolveStateTask read from Text, if any
        std::string_view Name;
        std::string_view KeptAside;
        std::optional<OldSave> Found;
    };
    // The order matters: the choice below reads index 0 as the server's copy and index 1 as the
    // local one. Text and Tree are references, so resetting a tree empties the holder's own field.
    std::array<Copy, 2> copies{
        Copy{holder.ServerStateData, holder.ServerOldSave, "server's", ResolveStateTask::ServerKeptAside, {}},
        Copy{holder.LocalStateData, holder.LocalOldSave, "local", LocalKeptAside, {}}};
    for (Copy& copy : copies) {
        if (!copy.Text) continue;
        ResolveStateTask::ClassifiedText sorted;
        if (copy.Tree) {
            // Taken, not copied: the state this start-up makes replaces the texts from here on.
            sorted.Kind = ResolveStateTask::TextKind::OldSave;
            sorted.OldSave = std::move(*copy.Tree);
            // A moved-from optional still holds a value; without the reset the holder would go on
            // offering an emptied tree as an old save.
            copy.Tree.reset();
        } else {
            sorted = ResolveStateTask::Classify(*copy.Text);
        }
        // Such a text is dropped without a log line or a kept copy. If both copies end here, or
        // are absent, a new state is made.
        if (sorted.Kind == ResolveStateTask::TextKind::Nothing) continue;
        if (sorted.Kind != ResolveStateTask::TextKind::OldSave) {
            std::string line = "[INIT] The ";
            line += copy.Name;
            line += " state text is not an old save; kept aside";
            EngineLog::Warning(line);
            ResolveStateTask::KeepAside(*_context, copy.KeptAside, *copy.Text);
            continue;
        }
        OldSave found{&*copy.Text, std::move(sorted.OldSave), std::nullopt};
        const auto lastUpdate = found.Tree.find("LastUpdate");
        if (lastUpdate != found.Tree.end() && lastUpdate->is_string())
            found.LastUpdate = ParseOldSaveTime(lastUpdate->get_ref<const std::string&>());
        copy.Found = std::move(found);
    }

    auto& server = copies[0].Found;
    auto& local = copies[1].Found;
    // Local only when strictly later; a missing time is the earliest (std::nullopt orders first).
    const std::optional<OldSave>* chosen = &server;
    // With local 10:00 and server 09:00 on the same day the local copy wins; with both at 09:00,
    // or both undated, the server's stays. A local copy without a rival wins even when undated.
    if (local && (!server || local->LastUpdate > server->LastUpdate)) chosen = &local;
    if (!*chosen) return NewState();
    // The other copy is overwritten by the new state's first saves.
    const std::optional<OldSave>& other = chosen == &server ? local : server;
    if (other) {
        EngineLog::Warning(std::string("[INIT] The ") + (chosen == &server ? "local" : "server's") +
                           " old save is not the one migrated; kept aside");
        // Runs before the migration, so the losing text is handed over for keeping whether or not
        // the winner migrates.
        ResolveStateTask::KeepAside(*_context, OldSaveNotChosen, *other->Text);
    }
    return Migrate((*chosen)->Tree, *(*chosen)->Text);
}

std::shared_ptr<SaveState> FixStateTask::Migrate(const Platform::Json::Document& oldSave, const std::string& text) {
    auto state = NewState();
    // Held in a local until the migrator returns: if it throws midway, _compensation stays empty
    // and no dialog appears.
    BigDouble compensation = BigDouble::Zero;
    try {
        StateMigrator::MigrateState(*state, _balance, oldSave, compensation, *_context->Resolve<Platform::IResourceFolder>());
    } catch (const std::exception& error) {
        // The migrator's messages name paths and kinds, never the text.
        EngineLog::Error(std::string("[MIGRATION] failed: ") + error.what());
        ResolveStateTask::KeepAside(*_context, OldSaveKept, text);
        return NewState();  // the half-filled one is not to be used
    }
    // A compensation of zero still counts as a value, so ShowMigration goes ahead for it too.
    _compensation = compensation;
    return state;
}

// Each call builds a separate state, which is why Migrate can discard a half-filled one and call
// this again.
std::shared_ptr<SaveState> FixStateTask::NewState() const {
    return std::make_shared<SaveState>(
        GameLogic::StateFactory::CreateNewState(_balance, *_context->Resolve<Platform::IClock>()));
}

void FixStateTask::AttachSaving(Data::StateHolder& holder, const TypedEntities::WorldId& worldId) {
    const auto device = _context->Resolve<Platform::Services::IDeviceInfo>();
    auto analytics = _context->Resolve<NewLogic::Analytics::AnalyticsService>();
    auto settings = _context->Resolve<Settings::GameSettingsData>();
    auto file = std::make_shared<const StateLogic::StateReaderWriterUtils>(*device);
    std::vector<std::shared_ptr<StateLogic::IStateSaver>> savers{
        std::make_shared<StateLogic::FileStateSaver>(std::move(file)),
        std::make_shared<StateLogic::NetworkStateSaver>(_context->Resolve<HttpNetwork::HttpNetworkManager>())};

    // From here on the holder, this task, the scheduler and the parameter fetcher share one
    // object, so a replaced pointer in one of them would not reach the others.
    holder.State = _state;

    // Made by the context, so that its Dispose (the world's teardown) runs the last save.
    _context->Bind<StateLogic::StateSaveScheduler>(
        [state = _state, savers = std::move(savers),
         reporter = _context->TryResolve<PluginsIntegration::CrashReporting::ICrashReporter>()](Platform::Di::Container&) {
            return std::make_shared<StateLogic::StateSaveScheduler>(state, savers, reporter);
        });
    // Called for its effect: binding only registers the factory, and this resolve runs it.
    _context->Resolve<StateLogic::StateSaveScheduler>();

    // Repeated on each run, because the fetcher is tied to this state and this world.
    analytics->SetParamsFetcher(
        std::make_shared<PluginsIntegration::Analytics::GameParamsFetcher>(_state, worldId, std::move(settings), device->Version()));
}

}  // namespace Initialization::Tasks
