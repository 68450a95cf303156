#pragma once

// ResolveStateTask: chooses the save state among the server's copy (from backend sign-in, handed
// over by AuthServerTask or given through SetAuthResponse; none when sign-in failed), the local
// save and its backup, and binds a StateHolder (Data/StateHolder.h) in the context.
//
// A text is one of:
// - nothing: "", "null" or "{}" (nor any JSON null or empty object);
// - a usable state: it reads as a State with Common and MainWorld.Time;
// - an old save (StateMigrator::IsOldSave): kept as text for the world start-up to migrate;
// - unusable: any other text, also one that is no JSON or does not read as a State.
// Before reading, the temporaries a killed save left beside the local save are removed. A local
// save that is missing, carries nothing, does not read from its file or is unusable gives way to
// its backup (an unreadable or unusable one is logged and set aside first,
// StateReaderWriterUtils::SetAside); a backup so used is written back as the local save at once
// (RestoreState, the backup left as it is), unless the damaged file could not be set aside. An
// unusable server copy or backup is logged and its text kept in the data folder as
// ServerKeptAside or BackupKeptAside, since the next saves overwrite both. Nothing here fails the task, and no log line holds a state
// text or the device id.
//
// Of two usable states the local one wins only when its MainWorld.Time.LastUpdate is a strictly
// later instant (both read as universal time); equal times take the server's copy.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "HttpNetwork/AuthResponseData.h"
#include "Initialization/Core/IRequireTask.h"
#include "Initialization/Core/SyncInitTask.h"
#include "Initialization/Tasks/AuthServerTask.h"
#include "PlayerState/State.h"
#include "StateLogic/StateReaderWriterUtils.h"
#include "di/Container.h"
#include "json/Document.h"

namespace Initialization::Tasks {

class ResolveStateTask final : public Core::SyncInitTask, public Core::IRequireTask<AuthServerTask> {
public:
    static constexpr std::string_view ServerKeptAside = "server-state.unusable.json";
    static constexpr std::string_view BackupKeptAside = "local-backup.unusable.json";

    // What a state text holds (see above); the world start-up sorts the texts it is left the same way.
    enum class TextKind { Nothing, Usable, OldSave, Unusable };
    struct ClassifiedText {
        TextKind Kind = TextKind::Nothing;
        std::shared_ptr<PlayerState::State> Usable;  // the state read, for TextKind::Usable
        Platform::Json::Document OldSave;            // the old save's tree, for TextKind::OldSave
    };

    explicit ResolveStateTask(std::shared_ptr<const StateLogic::StateReaderWriterUtils> localSave);

    static ClassifiedText Classify(const std::string& text);
    // Writes `text` as `name` into the context's data folder (nothing when none is bound); a failed
    // write is logged, not thrown, and the log line holds neither the text nor the device id.
    static void KeepAside(Platform::Di::Container& context, std::string_view name, const std::string& text);

    // The backend sign-in's answer; none when sign-in failed.
    void SetAuthResponse(std::optional<HttpNetwork::AuthResponseData> response) { _authResponse = std::move(response); }
    void SetRequirement(AuthServerTask& task) override { SetAuthResponse(task.AuthResponse()); }

    const std::shared_ptr<PlayerState::State>& State() const { return _state; }
    const std::optional<std::string>& ServerData() const { return _serverData; }
    const std::optional<std::string>& LocalData() const { return _localData; }

protected:
    void OnExecute() override;

private:
    void ResolveServer(std::shared_ptr<PlayerState::State>& state);
    void ResolveLocal(std::shared_ptr<PlayerState::State>& state);

    std::shared_ptr<const StateLogic::StateReaderWriterUtils> _localSave;
    std::optional<HttpNetwork::AuthResponseData> _authResponse;
    std::shared_ptr<PlayerState::State> _state;
    std::optional<std::string> _serverData;
    std::optional<std::string> _localData;
    std::optional<Platform::Json::Document> _serverOldSave;
    std::optional<Platform::Json::Document> _localOldSave;
};

}  // namespace Initialization::Tasks
