#pragma once

// The wait objects of the previous start-up path (Initializer): each starts its work when made and
// keeps the waiting routine waiting (KeepWaiting) while its result is not there.
//
// - LoadBalanceTask: the config database of the resource "Generated/ModelsPackage", read at
//   construction (LocalBalanceReader::LoadPackage, ModelDatabase::FromBytes); their errors leave
//   the constructor.
// - ServerAuthTask: sends "auth" at construction; done once the request completed. Failed() when
//   it ended with an error or without an answer.
// - LoadPlayerDataTask: the local previous-generation state through an IPlayerStateReader, read
//   at construction.
// - ResolveConflictDialogTask: reads the conflict's two summaries ("a", "b") from their JSON form,
//   each into its own SmallState over the config database (a summary that cannot be read, or over
//   State::MaxTextBytes, is logged and shown as none), shows the conflict dialog and keeps the
//   resolution the player chose.

#include <memory>
#include <optional>
#include <string>

#include "HttpNetwork/AuthResponseData.h"
#include "HttpNetwork/HttpNetworkManager.h"
#include "Initialization/Old/IConflictDialog.h"
#include "Logic/Models/Base/IModelDatabase.h"
#include "Logic/StateConflict/SmallState.h"
#include "StateLogic/IPlayerStateReader.h"
#include "resources/IResourceFolder.h"

namespace Initialization::Old {

class LoadBalanceTask final {
public:
    explicit LoadBalanceTask(const Platform::IResourceFolder& resources);
    bool KeepWaiting() const { return !_data; }
    const std::shared_ptr<Logic::Models::Base::IModelDatabase>& Data() const { return _data; }

private:
    std::shared_ptr<Logic::Models::Base::IModelDatabase> _data;
};

class ServerAuthTask final {
public:
    ServerAuthTask(HttpNetwork::HttpNetworkManager& network, const HttpNetwork::AuthData& authData) : _request(network.Auth(authData)) {}
    bool KeepWaiting() const { return _request->KeepWaiting(); }
    bool Failed() const { return !KeepWaiting() && (_request->Error() || !_request->Data()); }
    const std::optional<HttpNetwork::AuthResponseData>& Data() const { return _request->Data(); }

private:
    std::shared_ptr<HttpNetwork::AuthRequest> _request;
};

class LoadPlayerDataTask final {
public:
    LoadPlayerDataTask(StateLogic::IPlayerStateReader& reader, const std::shared_ptr<Logic::Models::Base::IModelDatabase>& models)
        : _data(reader.GetPlayerState(models)) {}
    bool KeepWaiting() const { return !_data.GameState; }
    const std::shared_ptr<Logic::Game::GameState>& GameState() const { return _data.GameState; }
    const std::string& Json() const { return _data.Json; }
    bool IsNew() const { return _data.IsNew; }

private:
    StateLogic::PlayerStateData _data;
};

class ResolveConflictDialogTask final {
public:
    // Shows the dialog at once; the dialog and the database outlive the task's wait.
    ResolveConflictDialogTask(IConflictDialog& dialog, const HttpNetwork::AuthConflictData& conflict,
                              const std::shared_ptr<Logic::Models::Base::IModelDatabase>& models);
    bool KeepWaiting() const { return _resolution->empty(); }
    const std::string& Resolution() const { return *_resolution; }

    // A summary from its JSON form over the database; none (logged) when it cannot be read.
    static std::shared_ptr<Logic::StateConflict::SmallState> ReadSummary(const std::optional<std::string>& text,
                                                                          const std::shared_ptr<Logic::Models::Base::IModelDatabase>& models);

private:
    // Shared with the dialog's callback, which may outlive the task.
    std::shared_ptr<std::string> _resolution = std::make_shared<std::string>();
};

}  // namespace Initialization::Old
