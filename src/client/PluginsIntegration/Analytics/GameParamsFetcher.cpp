/*
 * Stamps an event's parameters with the player, the build and the running world. FillParams reads
 * the user id and the rank afresh at each call, so a change in either shows in the next event,
 * while the world id and the build stay as they were given to the constructor.
 */
#include "PluginsIntegration/Analytics/GameParamsFetcher.h"

#include "errors/Error.h"

namespace PluginsIntegration::Analytics {

GameParamsFetcher::GameParamsFetcher(std::shared_ptr<const PlayerState::State> state, TypedEntities::WorldId worldId,
                                     std::shared_ptr<const Settings::GameSettingsData> settings, std::string gameBuild)
    : _state(std::move(state)), _worldId(std::move(worldId)), _settings(std::move(settings)), _gameBuild(std::move(gameBuild)) {
    if (!_state) throw Platform::ArgumentNullError("state");
    if (!_settings) throw Platform::ArgumentNullError("settings");
}

void GameParamsFetcher::FillParams(NewLogic::Analytics::EventParams& evtParams) {
    evtParams.Set("playerID", _settings->UserId());
    evtParams.Set("gameBuild", _gameBuild);
    // A state without a main world (damaged) reports rank 0 rather than failing the event.
    evtParams.Set("playerLevel", static_cast<std::int32_t>(_state->MainWorld ? _state->MainWorld->Rank.Value() : 0));
    evtParams.Set("worldId", _worldId.ToString());
}

}  // namespace PluginsIntegration::Analytics
