#pragma once

// SpriteNames and NoIndustries: what a screenshot's SpriteProvider needs so that every sprite it
// asks for is drawn under the name it asked for, in a world without industries.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Assets/IGameResourcesManager.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "errors/Error.h"

namespace App::Testing {

class SpriteNames final : public Game::Assets::IGameResourcesManager {
public:
    std::optional<std::string> GetSprite(std::string_view name) const override { return std::string(name); }
    std::optional<std::string> GetPrefab(std::string_view) const override { return std::nullopt; }
    void Release() override {}
};

class NoIndustries final : public GameLogic::Modules::Industries::IIndustryModule {
public:
    const std::vector<TypedEntities::ItemId>& Industries() const override { return _none; }
    GameLogic::Modules::Industries::IIndustry& GetIndustry(const TypedEntities::ItemId&) const override {
        throw Platform::KeyNotFoundError("No industry");
    }
    GameLogic::Modules::Industries::IIndustry& GetRandomUnlockedIndustry() const override {
        throw Platform::IndexOutOfRangeError("No industry");
    }

private:
    std::vector<TypedEntities::ItemId> _none;
};

}  // namespace App::Testing
