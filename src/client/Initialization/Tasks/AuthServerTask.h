#pragma once

// AuthServerTask: the backend sign-in. It sends "auth" with the sign-in data of
// AuthPlatformTask over the backend client of InitNetworkTask and waits for the answer.
// - An error (a code from the backend, a broken answer, or a transport failure, which has also
//   raised the client's NetworkError): logged as "Auth error {0}" with the code's name; the task
//   completes without an answer, so start-up goes on without the server's copy of the state.
// - Success: the answer is AuthResponse; its user id is handed to the context's
//   IUserIdProvider, Settings::GameSettingsData, the AnalyticsService of InitAnalyticsTask and
//   the crash-reporting service (as its user id and as the custom key "user_id").

#include <memory>
#include <optional>
#include <string>

#include "Analytics/AnalyticsService.h"
#include "HttpNetwork/AuthData.h"
#include "HttpNetwork/AuthResponseData.h"
#include "HttpNetwork/ErrorCode.h"
#include "HttpNetwork/HttpNetworkManager.h"
#include "Initialization/Core/AsyncInitTask.h"
#include "Initialization/Core/IRequireTask.h"
#include "Initialization/Tasks/AuthPlatformTask.h"
#include "Initialization/Tasks/InitAnalyticsTask.h"
#include "Initialization/Tasks/InitNetworkTask.h"
#include "engine/Routine.h"

namespace Initialization::Tasks {

class AuthServerTask final : public Core::AsyncInitTask,
                             public Core::IRequireTask<InitAnalyticsTask>,
                             public Core::IRequireTask<InitNetworkTask>,
                             public Core::IRequireTask<AuthPlatformTask> {
public:
    static constexpr std::string_view UserIdKey = "user_id";

    void SetRequirement(InitAnalyticsTask& task) override { _analyticsService = task.AnalyticsService(); }
    void SetRequirement(InitNetworkTask& task) override { _networkManager = task.NetworkManager(); }
    void SetRequirement(AuthPlatformTask& task) override { _authData = task.AuthData(); }

    // The backend's answer; none when sign-in failed.
    const std::optional<HttpNetwork::AuthResponseData>& AuthResponse() const { return _authResponse; }

    // The code's name ("NotAuthenticated"), or its number for a code the game does not name.
    static std::string ErrorCodeName(HttpNetwork::ErrorCode code);

protected:
    Platform::Engine::Routine OnExecute() override;

private:
    void SetUserId(const std::string& userId);

    std::shared_ptr<NewLogic::Analytics::AnalyticsService> _analyticsService;
    std::shared_ptr<HttpNetwork::HttpNetworkManager> _networkManager;
    HttpNetwork::AuthData _authData;
    std::optional<HttpNetwork::AuthResponseData> _authResponse;
};

}  // namespace Initialization::Tasks
