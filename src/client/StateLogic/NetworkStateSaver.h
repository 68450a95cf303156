#pragma once

// NetworkStateSaver: sends both texts to the backend as one "save". It neither waits for nor reads
// the answer: the backend client orders the saves, and a transport failure arrives later through
// its NetworkError event.

#include <memory>
#include <string>

#include "HttpNetwork/HttpNetworkManager.h"
#include "StateLogic/IStateSaver.h"

namespace StateLogic {

class NetworkStateSaver final : public IStateSaver {
public:
    // The app's backend client, shared, not owned. Throws ArgumentNullError for an empty one.
    explicit NetworkStateSaver(std::shared_ptr<HttpNetwork::HttpNetworkManager> networkManager);

    void Save(const std::string& state, const std::string& smallState) override;
    void Dispose() override {}

private:
    std::shared_ptr<HttpNetwork::HttpNetworkManager> _networkManager;
};

}  // namespace StateLogic
