/*
 * Runs the start-up sequence as one coroutine: it signs in, settles a save conflict, loads the
 * local state, uploads it when it should win, and opens the game scene. Start launches Run, which
 * awaits SignIn in a loop and shows the network-error dialog between attempts. The order matters:
 * the network client must exist before SignIn, and the config database before anything that reads
 * a state. An empty optional from SignIn means "try again", while an empty string means "signed
 * in, but the server has no state".
 */
#include "Initialization/Old/Initializer.h"

#include <utility>

#include "HttpNetwork/SaveRequestData.h"
#include "Initialization/Old/WaitObjects.h"
#include "Initialization/Tasks/AuthPlatformTask.h"
#include "Initialization/Tasks/InitNetworkTask.h"
#include "Logic/StateConflict/SmallState.h"
#include "PlayerState/State.h"
#include "Protobuf/ProtoSerializer.h"
#include "StateLogic/LocalPlayerPlayerStateReader.h"
#include "StateLogic/StateReaderWriterUtils.h"
#include "engine/Application.h"
#include "engine/Waits.h"
#include "engine/WeakRef.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"
#include "net/HttpClient.h"
#include "resources/IResourceFolder.h"
#include "services/ICrashReportingService.h"
#include "services/IDataFolder.h"
#include "services/IDeviceInfo.h"
#include "text/NumberText.h"
#include "time/IClock.h"

namespace Initialization::Old {

using Platform::Services::DependencyStatus;

Initializer::Initializer(std::shared_ptr<Platform::Di::Container> context, UI::Core::INetErrorDialog& netErrorDialog,
                         IConflictDialog& conflictScreen)
    : _context(Platform::NotNull(std::move(context), "context")), _netErrorDialog(netErrorDialog), _conflictScreen(conflictScreen) {}

void Initializer::Start() {
    // The flag is static, so a later Initializer in the same process skips the check once it has
    // been answered. The handler captures nothing and touches only that flag, so it does not
    // depend on this component still existing.
    if (!_dependenciesReady) {
        _context->Resolve<Platform::Services::ICrashReportingService>()->CheckDependencies([](DependencyStatus status) {
            if (status != DependencyStatus::Available)
                Platform::EngineLog::Error("Could not resolve all crash reporting dependencies: UnavailableOther");
            else
                Platform::EngineLog::Info("Crash reporting initialized");
            _dependenciesReady = true;
        });
    }
    StartRoutine(Run());
}

Platform::Engine::Routine Initializer::WaitForNetErrorDialog() {
    // The flag is shared because the dialog's handler keeps its own copy and may outlive this
    // coroutine. The wait can capture by reference, since the local stays in the coroutine frame
    // while it is suspended.
    auto pressed = std::make_shared<bool>(false);
    _netErrorDialog.Show([pressed] { *pressed = true; });
    co_await Platform::Engine::WaitUntil([&pressed] { return *pressed; });
}

Platform::Engine::Task<std::optional<std::string>> Initializer::SignIn(std::shared_ptr<Logic::Models::Base::IModelDatabase> models) {
    // A fresh platform task is made on each call, so a retry repeats the platform sign-in too and
    // does not reuse earlier credentials.
    auto platform = std::make_shared<Tasks::AuthPlatformTask>();
    platform->Run(_context);
    co_await Platform::Engine::WaitUntil([&platform] { return platform->IsDone(); });

    const ServerAuthTask auth(*_network, platform->AuthData());
    co_await Platform::Engine::WaitUntil([&auth] { return !auth.KeepWaiting(); });
    if (auth.Failed()) co_return std::nullopt;
    // A missing state becomes "", not an empty optional. The loop in Run then ends, and
    // ReadServerState later turns the blank text into null.
    if (!auth.Data()->Conflict) co_return auth.Data()->State.value_or("");

    const ResolveConflictDialogTask dialog(_conflictScreen, *auth.Data()->Conflict, models);
    co_await Platform::Engine::WaitUntil([&dialog] { return !dialog.KeepWaiting(); });
    // The choice goes out with the same credentials as the sign-in. If this request fails, the
    // whole of SignIn runs again, so the player may be asked about the conflict a second time.
    const auto resolve = _network->Resolve(platform->AuthData(), dialog.Resolution());
    co_await *resolve;
    if (resolve->Error() || !resolve->Data()) co_return std::nullopt;
    co_return resolve->Data()->State.value_or("");
}

std::shared_ptr<Logic::Game::GameState> Initializer::ReadServerState(const std::optional<std::string>& text,
                                                                     const std::shared_ptr<Logic::Models::Base::IModelDatabase>& models) const {
    if (!text) return nullptr;
    // Trimming serves only this test: "  {} " counts as no state, but any other text is measured
    // and parsed untrimmed.
    const std::string_view trimmed = Platform::Text::Trim(*text);
    if (trimmed.empty() || trimmed == "{}" || trimmed == "null") return nullptr;
    try {
        // The size is checked before parsing, and the throw lands in the handler below, so an
        // oversized text and a malformed one end the same way: one log line and null.
        if (text->size() > PlayerState::State::MaxTextBytes)
            throw Platform::FormatError("The server state is longer than " + std::to_string(PlayerState::State::MaxTextBytes) + " bytes");
        return StateLogic::LocalPlayerPlayerStateReader::ReadState(*text, models);
    } catch (const Platform::Error& error) {
        Platform::EngineLog::Error(std::string("[INIT] The server state could not be read: ") + error.what());
        return nullptr;
    }
}

Platform::Engine::Routine Initializer::Run() {
    co_await Platform::Engine::WaitForRealSeconds(FirstLookSeconds);
    while (!_dependenciesReady) co_await Platform::Engine::WaitForNextFrame();

    const auto resources = _context->Resolve<Platform::IResourceFolder>();
    const auto dataFolder = _context->Resolve<Platform::Services::IDataFolder>();
    const std::string address = Tasks::InitNetworkTask::ReadAddress(*resources, dataFolder.get(), Tasks::InitNetworkTask::OverrideAllowedByBuild);
    // A bound HttpClient is optional; without one the manager is built from the address alone.
    auto http = _context->TryResolve<Platform::Net::HttpClient>();
    _network = http ? std::make_shared<HttpNetwork::HttpNetworkManager>(address, std::move(http))
                    : std::make_shared<HttpNetwork::HttpNetworkManager>(address);

    // Loaded before sign-in because the conflict dialog, the local state and the server state all
    // need it. On failure the routine ends here, so neither the sign-in nor the scene load is
    // reached.
    std::shared_ptr<Logic::Models::Base::IModelDatabase> models;
    try {
        models = LoadBalanceTask(*resources).Data();
    } catch (const Platform::Error& error) {
        Platform::EngineLog::Error(std::string("[INIT] The config package could not be loaded: ") + error.what());
        co_return;
    }

    std::optional<std::string> serverText;
    for (;;) {
        serverText = co_await SignIn(models);
        if (serverText) break;
        co_await WaitForNetErrorDialog();
    }

    StateLogic::LocalPlayerPlayerStateReader reader(
        std::make_shared<StateLogic::StateReaderWriterUtils>(*_context->Resolve<Platform::Services::IDeviceInfo>()), dataFolder,
        _context->Resolve<Platform::IClock>());
    const LoadPlayerDataTask player(reader, models);
    // The parsed server state is used only for the clock comparison below.
    const auto server = ReadServerState(serverText, models);
    // The local state is uploaded unless the server's is strictly later or the local one is new.
    // With server time 200 and local time 150 nothing is sent; at 150 and 150, or with no readable
    // server state, a local state that is not new is sent.
    if (!((server && server->CurrentTime > player.GameState()->CurrentTime) || player.IsNew())) {
        HttpNetwork::SaveRequestData save;
        save.State = player.Json();
        save.SmallState = Protobuf::ProtoSerializer::Instance().SerializeAsJson(
            Protobuf::ProtoValue(Protobuf::ObjectPtr(Logic::StateConflict::SmallState::Fetch(*player.GameState()))), nullptr);
        const auto request = _network->Save(std::move(save));
        // Waiting here keeps the scene change from starting while the upload is still running.
        co_await *request;
    }

    _context->Resolve<Platform::Services::ICrashReportingService>()->SetCrashCollectionEnabled(true);
    Platform::Engine::Application::Current().Scenes().LoadScene(GameSceneIndex);
}

}  // namespace Initialization::Old
