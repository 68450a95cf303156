/*
 * Settles the backend address first, then builds the client on it, attaches the error handler and
 * hands the client to the context. ReadAddress and IsAllowedOverride are static and keep no state,
 * so the address rules can be used without running the task. The task, the context and the bound
 * factory all share one client.
 */
#include "Initialization/Tasks/InitNetworkTask.h"

#include <utility>

#include "Initialization/Tasks/RequireText.h"
#include "log/EngineLog.h"
#include "net/HttpClient.h"
#include "net/Url.h"
#include "resources/IResourceFolder.h"
#include "rx/Subscription.h"
#include "services/IDataFolder.h"
#include "text/NumberText.h"

namespace Initialization::Tasks {

namespace {

// The client and the network-error subscription, released together: the subscription ends first.
struct ConnectedManager {
    // Members are destroyed in reverse order of declaration, so Manager has to stay first to be
    // alive still while the subscription goes.
    std::shared_ptr<HttpNetwork::HttpNetworkManager> Manager;
    Platform::Rx::Subscription OnNetworkError;
};

}  // namespace

InitNetworkTask::InitNetworkTask(std::function<void()> onNetworkError, bool allowOverride)
    : _onNetworkError(std::move(onNetworkError)), _allowOverride(allowOverride) {}

bool InitNetworkTask::IsAllowedOverride(std::string_view text) {
    // Counts bytes and runs before the parser: 2048 pass on to it, 2049 are refused unparsed.
    if (text.size() > MaxOverrideLength) return false;
    // libcurl's parser reads the address; our rules come on top of its reading.
    const auto url = Platform::Net::ParseWebAddress(text);
    // An otherwise valid address ending in "?x=1" or "#top" is refused here.
    return url && !url->HasQuery && !url->HasFragment;
}

std::string InitNetworkTask::ReadAddress(const Platform::IResourceFolder& resources, const Platform::Services::IDataFolder* dataFolder,
                                         bool allowOverride) {
    // Read even when an override will win, so a missing resource fails the task in either case.
    const std::string config = RequireText(resources, ConfigResource);
    std::string address(Platform::Text::Trim(config));
    if (!allowOverride || !dataFolder) return address;

    const auto text = dataFolder->ReadText(OverrideFile);
    if (!text) return address;
    // This is a view into text, which must outlive it; the return below makes the copy.
    const std::string_view candidate = Platform::Text::Trim(*text);
    if (!IsAllowedOverride(candidate)) {
        // The file's text is not logged: it is whatever was put there.
        Platform::EngineLog::Warning(
            "[INIT] NetworkOverride.txt is not an absolute http(s) address without user info, query or "
            "fragment; using the configured address");
        return address;
    }
    Platform::EngineLog::Info("[INIT] Backend address from NetworkOverride.txt");
    return std::string(candidate);
}

void InitNetworkTask::OnExecute() {
    const auto dataFolder = _context->TryResolve<Platform::Services::IDataFolder>();
    _address = ReadAddress(*_context->Resolve<Platform::IResourceFolder>(), dataFolder.get(), _allowOverride);
    auto http = _context->TryResolve<Platform::Net::HttpClient>();
    auto connected = std::make_shared<ConnectedManager>();
    connected->Manager = http ? std::make_shared<HttpNetwork::HttpNetworkManager>(_address, std::move(http))
                              : std::make_shared<HttpNetwork::HttpNetworkManager>(_address);
    // The handler is captured by copy, so the subscription does not depend on this task staying
    // alive.
    if (_onNetworkError)
        connected->OnNetworkError = connected->Manager->NetworkError().Subscribe([handler = _onNetworkError] { handler(); });
    // The aliasing constructor points at the client but counts references on the ConnectedManager,
    // so the last copy to go releases the subscription along with the client. Sharing
    // connected->Manager directly would let the subscription end as soon as this method returns.
    std::shared_ptr<HttpNetwork::HttpNetworkManager> manager(connected, connected->Manager.get());
    _context->Bind<HttpNetwork::HttpNetworkManager>([manager](Platform::Di::Container&) { return manager; });
    _networkManager = _context->Resolve<HttpNetwork::HttpNetworkManager>();
}

}  // namespace Initialization::Tasks
