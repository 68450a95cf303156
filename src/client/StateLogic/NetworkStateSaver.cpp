/*
 * Passes each pair of state texts to the backend client as a single request and keeps no result.
 */
#include "StateLogic/NetworkStateSaver.h"

#include <utility>

#include "errors/Error.h"

namespace StateLogic {

NetworkStateSaver::NetworkStateSaver(std::shared_ptr<HttpNetwork::HttpNetworkManager> networkManager)
    : _networkManager(std::move(networkManager)) {
    // Checked once here, so Save can use the pointer without testing it.
    if (!_networkManager) throw Platform::ArgumentNullError("networkManager");
}

void NetworkStateSaver::Save(const std::string& state, const std::string& smallState) {
    _networkManager->Save(HttpNetwork::SaveRequestData{state, smallState});
}

}  // namespace StateLogic
