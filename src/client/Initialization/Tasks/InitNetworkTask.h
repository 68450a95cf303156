#pragma once

// InitNetworkTask: makes the backend client. The base address is the text resource
// "NetworkConfig", trimmed. A build that allows it (debug builds, by default) takes instead the
// data folder's "NetworkOverride.txt", trimmed, when libcurl's URL parser reads it
// (Platform::Net::ParseUrl) as an absolute http or https address with the host written after
// "://", without user info, query, fragment, blanks or control bytes, of at most
// MaxOverrideLength characters; any
// other override is a warning and the configured address is used. A missing "NetworkConfig" fails
// the task with "Failed to load TextAsset at path NetworkConfig".
//
// The client is bound in the context under its own type through a factory resolved at once, so
// the context's Dispose disposes it (the backend client stops when the root container goes). The
// network-error handler is subscribed to its NetworkError for as long as the client lives. The
// client goes over the context's Platform::Net::HttpClient when one is bound (tests), else over
// libcurl polled in the current application's frames.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "HttpNetwork/HttpNetworkManager.h"
#include "Initialization/Core/SyncInitTask.h"
#include "resources/IResourceFolder.h"
#include "services/IDataFolder.h"

namespace Initialization::Tasks {

class InitNetworkTask final : public Core::SyncInitTask {
public:
    static constexpr std::string_view ConfigResource = "NetworkConfig";
    static constexpr std::string_view OverrideFile = "NetworkOverride.txt";
    static constexpr std::size_t MaxOverrideLength = 2048;
#ifdef NDEBUG
    static constexpr bool OverrideAllowedByBuild = false;
#else
    static constexpr bool OverrideAllowedByBuild = true;
#endif

    explicit InitNetworkTask(std::function<void()> onNetworkError, bool allowOverride = OverrideAllowedByBuild);

    const std::shared_ptr<HttpNetwork::HttpNetworkManager>& NetworkManager() const { return _networkManager; }
    // The base address the client was made with.
    const std::string& Address() const { return _address; }

    // Whether `text` may stand as the base address (see above).
    static bool IsAllowedOverride(std::string_view text);
    // The base address by the rules above, from the resources and, when given and allowed, the
    // data folder's override. The previous start-up path reads its address through it too.
    static std::string ReadAddress(const Platform::IResourceFolder& resources, const Platform::Services::IDataFolder* dataFolder,
                                   bool allowOverride);

protected:
    void OnExecute() override;

private:
    std::function<void()> _onNetworkError;
    bool _allowOverride;
    std::string _address;
    std::shared_ptr<HttpNetwork::HttpNetworkManager> _networkManager;
};

}  // namespace Initialization::Tasks
