#pragma once

// GameParamsFetcher: the parameters every analytics event of a world carries, replacing event
// parameters of the same keys: "playerID" (the backend user id, "" before sign-in), "gameBuild"
// (the app's version), "playerLevel" (the main world's rank, also while the event world runs)
// and "worldId" (the running world). One per world start.

#include <memory>
#include <string>

#include "Analytics/IParamsFetcher.h"
#include "PlayerState/State.h"
#include "Settings/GameSettingsData.h"
#include "TypedEntities/WorldId.h"

namespace PluginsIntegration::Analytics {

class GameParamsFetcher final : public NewLogic::Analytics::IParamsFetcher {
public:
    // Throws ArgumentNullError for an empty state or settings.
    GameParamsFetcher(std::shared_ptr<const PlayerState::State> state, TypedEntities::WorldId worldId,
                      std::shared_ptr<const Settings::GameSettingsData> settings, std::string gameBuild);

    void FillParams(NewLogic::Analytics::EventParams& evtParams) override;

private:
    std::shared_ptr<const PlayerState::State> _state;
    TypedEntities::WorldId _worldId;
    std::shared_ptr<const Settings::GameSettingsData> _settings;
    std::string _gameBuild;
};

}  // namespace PluginsIntegration::Analytics
