#pragma once

// WorldPanelModel: the model of the first screen a world shows until the production screen and
// the top bar take its place: the world's id and a way to end the game.

#include <functional>
#include <string>

#include "UI/Core/AbstractScreenModel.h"
#include "errors/Error.h"

namespace UI::Screens::WorldPanel {

class WorldPanelModel final : public Core::AbstractScreenModel {
public:
    // `quit` ends the game; throws ArgumentNullError for an empty one.
    WorldPanelModel(std::string worldId, std::function<void()> quit) : _worldId(std::move(worldId)), _quit(std::move(quit)) {
        if (!_quit) throw Platform::ArgumentNullError("quit");
    }
    const std::string& WorldId() const { return _worldId; }
    void Quit() const { _quit(); }

private:
    std::string _worldId;
    std::function<void()> _quit;
};

}  // namespace UI::Screens::WorldPanel
