#include "Initialization/Tasks/ResolveStateTask.h"

#include <exception>
#include <functional>
#include <utility>

#include "Initialization/Data/StateHolder.h"
#include "StateMigrator/StateMigrator.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"
#include "services/IDataFolder.h"

namespace Initialization::Tasks {

using SaveState = PlayerState::State;
using Platform::EngineLog;

namespace {

// The text of one local file, or none when it cannot be read (logged).
std::optional<std::string> ReadLocal(const std::function<std::string()>& read, std::string_view which) {
    try {
        return read();
    } catch (const std::exception& error) {
        // The reader's messages name "the local save", never its path.
        std::string line = "[INIT] ";
        line += which;
        line += " does not read: ";
        line += error.what();
        EngineLog::Error(line);
        return std::nullopt;
    }
}

}  // namespace

ResolveStateTask::ResolveStateTask(std::shared_ptr<const StateLogic::StateReaderWriterUtils> localSave)
    : _localSave(Platform::NotNull(std::move(localSave), "localSave")) {}

// Reader messages are not passed on: they quote the text.
ResolveStateTask::ClassifiedText ResolveStateTask::Classify(const std::string& text) {
    if (text.empty()) return {};
    try {
        auto state = std::make_shared<SaveState>(SaveState::FromJson(text));
        if (state->Common && state->MainWorld && state->MainWorld->Time) return {TextKind::Usable, std::move(state), {}};
    } catch (const std::exception&) {
        // Not a state; it may still be an old save.
    }
    try {
        auto tree = StateMigrator::ParseOldSave(text);
        if (tree.is_null() || (tree.is_object() && tree.empty())) return {};
        if (StateMigrator::IsOldSave(tree)) return {TextKind::OldSave, nullptr, std::move(tree)};
    } catch (const std::exception&) {
        // No JSON at all.
    }
    return {TextKind::Unusable, nullptr, {}};
}

void ResolveStateTask::KeepAside(Platform::Di::Container& context, std::string_view name, const std::string& text) {
    auto folder = context.TryResolve<Platform::Services::IDataFolder>();
    if (!folder) return;
    try {
        folder->WriteText(name, text);
    } catch (const std::exception& error) {
        EngineLog::Error(std::string("[INIT] Could not keep an unusable state text aside: ") + error.what());
    }
}

void ResolveStateTask::ResolveServer(std::shared_ptr<SaveState>& state) {
    std::string text = _authResponse && _authResponse->State ? *_authResponse->State : std::string();
    ClassifiedText server = Classify(text);
    switch (server.Kind) {
        case TextKind::Nothing:
            return;
        case TextKind::Unusable:
            EngineLog::Warning("[INIT] The server's state is not a usable state; kept aside");
            KeepAside(*_context, ServerKeptAside, text);
            return;
        case TextKind::Usable:
            state = std::move(server.Usable);
            break;
        case TextKind::OldSave:
            _serverOldSave = std::move(server.OldSave);
            break;
    }
    _serverData = std::move(text);
}

void ResolveStateTask::ResolveLocal(std::shared_ptr<SaveState>& state) {
    // Only this game writes the data folder (its DataFolderLock), so what a killed save left is stale.
    try {
        _localSave->RemoveStaleTemporaries();
    } catch (const std::exception& error) {
        EngineLog::Error(std::string("[INIT] ") + error.what());
    }

    std::optional<std::string> text = ReadLocal([this] { return _localSave->ReadState(); }, "The local save");
    ClassifiedText local = text ? Classify(*text) : ClassifiedText{TextKind::Unusable, nullptr, {}};
    if (local.Kind == TextKind::Unusable || local.Kind == TextKind::Nothing) {
        // Missing, empty or damaged: the backup stands in. A damaged file is set aside first; one
        // that cannot be is left where it is, so the backup's text is not written over it.
        bool replaceable = true;
        if (local.Kind == TextKind::Unusable) {
            if (text) EngineLog::Warning("[INIT] The local save is not a usable state");
            try {
                if (_localSave->SetAside()) EngineLog::Warning("[INIT] The local save was set aside; trying its backup");
            } catch (const std::exception& error) {
                EngineLog::Error(std::string("[INIT] ") + error.what());
                replaceable = false;
            }
        }
        text = ReadLocal([this] { return _localSave->ReadBackup(); }, "The local save's backup");
        local = text ? Classify(*text) : ClassifiedText{};
        if (local.Kind == TextKind::Unusable) {
            EngineLog::Warning("[INIT] The local save's backup is not a usable state; kept aside");
            KeepAside(*_context, BackupKeptAside, *text);
            return;
        }
        if (local.Kind == TextKind::Nothing) return;
        EngineLog::Warning("[INIT] The local save's backup is used");
        // At once, not with the first save: the backup alone would not outlive that save's backup step
        // if the newest file is an empty one.
        if (replaceable) {
            try {
                _localSave->RestoreState(*text);
            } catch (const std::exception& error) {
                EngineLog::Error(std::string("[INIT] The local save was not restored from its backup: ") + error.what());
            }
        }
    }
    _localData = std::move(*text);
    state = std::move(local.Usable);
    if (local.Kind == TextKind::OldSave) _localOldSave = std::move(local.OldSave);
}

void ResolveStateTask::OnExecute() {
    std::shared_ptr<SaveState> server;
    std::shared_ptr<SaveState> local;
    ResolveServer(server);
    ResolveLocal(local);

    if (server && local) {
        // As instants: a local-kind time's ticks are its local reading.
        const auto localTime = local->MainWorld->Time->LastUpdate.ToUniversalTime();
        const auto serverTime = server->MainWorld->Time->LastUpdate.ToUniversalTime();
        _state = localTime > serverTime ? local : server;
    } else {
        _state = server ? server : local;
    }

    auto holder = std::make_shared<Data::StateHolder>();
    holder->State = _state;
    holder->ServerStateData = _serverData;
    holder->LocalStateData = _localData;
    if (!_state) {
        // Only without a state does the world start-up migrate an old save.
        holder->ServerOldSave = std::move(_serverOldSave);
        holder->LocalOldSave = std::move(_localOldSave);
    }
    _context->BindInstance<Data::StateHolder>(std::move(holder));
}

}  // namespace Initialization::Tasks
