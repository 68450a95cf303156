/*
 * Sends the sign-in request, waits for it, and stores the answer for later tasks. The analytics
 * service, backend client and sign-in data must have been handed over through SetRequirement
 * before the routine runs. A user id in the answer is then passed on to every service that
 * SetUserId reaches.
 */
#include "Initialization/Tasks/AuthServerTask.h"

#include "Initialization/IUserIdProvider.h"
#include "Settings/GameSettingsData.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"
#include "services/ICrashReportingService.h"
#include "text/Format.h"

namespace Initialization::Tasks {

using HttpNetwork::ErrorCode;

std::string AuthServerTask::ErrorCodeName(ErrorCode code) {
    switch (code) {
        case ErrorCode::ServerError: return "ServerError";
        case ErrorCode::BadRequest: return "BadRequest";
        case ErrorCode::NoError: return "NoError";
        case ErrorCode::NotAuthenticated: return "NotAuthenticated";
        case ErrorCode::BrokenData: return "BrokenData";
    }
    // Reached by a value none of the cases names: if 999 were such a code, the log would show
    // "999".
    return std::to_string(static_cast<std::int32_t>(code));
}

Platform::Engine::Routine AuthServerTask::OnExecute() {
    const auto request = Platform::NotNull(_networkManager, "networkManager")->Auth(_authData);
    co_await *request;
    if (request->Error()) {
        Platform::EngineLog::Error(Platform::Text::Format("Auth error {0}", ErrorCodeName(*request->Error())));
        co_return;
    }
    // Stored before the id is checked, so an answer without a user id is still available to
    // readers.
    _authResponse = request->Data();
    if (_authResponse && _authResponse->UserId) SetUserId(*_authResponse->UserId);
    else Platform::EngineLog::Warning("[INIT] The sign-in answer carries no user id");
}

void AuthServerTask::SetUserId(const std::string& userId) {
    _context->Resolve<IUserIdProvider>()->SetUserId(userId);
    _context->Resolve<Settings::GameSettingsData>()->SetUserId(userId);
    Platform::NotNull(_analyticsService, "analyticsService")->SetUserId(userId);
    const auto crashReporting = _context->Resolve<Platform::Services::ICrashReportingService>();
    crashReporting->SetUserId(userId);
    crashReporting->SetCustomKey(std::string(UserIdKey), userId);
}

}  // namespace Initialization::Tasks
