#pragma once

// GameResourcesManager: loads the game's resource groups and hands out their sprites and
// templates by name. One instance for the whole run, bound in the root container.
//
// A group labelled L is made of:
//   - the sprite names listed in the resource "Sprites/L.json" (a JSON array of strings; no file:
//     none), each name with "(Clone)" removed and then trimmed, as engine object names are;
//   - the sprite names of the world's balance "Balance/L" when there is one: every resource,
//     generator and researcher id (item icons), "crown_<n>" and "king_<n>" of each rank,
//     "<chest>_closed", "<chest>_top" and "<chest>_bottom" of each gacha chest, and its
//     condition icons;
//   - for "common" also every world's banner (BannerSpriteNames over "Balance/EventsConfig");
//   - the templates of the registry set L, named "L/<name>" (not for "common"): the group's
//     GroupTemplates registers them as the group loads, and unloading forgets the set.
// A sprite name is one sprite over all loaded groups: a name that a loaded group holds already is
// an engine-log error and skipped, and the rest of the group loads. A manifest or balance that
// cannot be read is one engine-log error and the group loads without it; `afterLoading` is always
// called, so the start-up task that waits for it completes.
//
// Loading runs over frames on the persistent routine host (the work is done in the frame after
// LoadGroups). UnloadGroup forgets a group's sprites and templates and, for a world group, the
// registry set. Release gives back the load handles of the
// world groups loaded so far; "common" is never released.
//
//     manager->LoadGroups("common", [&] { ready = true; });
//     manager->GetSprite("coin");            // "coin", or nothing with the error logged

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Assets/IGameResourcesManager.h"
#include "engine/Routine.h"
#include "resources/IResourceFolder.h"
#include "ui/TemplateRegistry.h"

namespace Game::Assets {

class GameResourcesManager final : public IGameResourcesManager {
public:
    // Registers the templates of a group's set into the registry when the group loads (may
    // register none).
    using GroupTemplates = std::function<void(Platform::Ui::TemplateRegistry& registry, const std::string& label)>;

    // The registry may be empty (no templates) and must outlive the manager.
    GameResourcesManager(std::shared_ptr<const Platform::IResourceFolder> resources,
                         Platform::Ui::TemplateRegistry* templates = nullptr, GroupTemplates groupTemplates = {});
    GameResourcesManager(const GameResourcesManager&) = delete;
    GameResourcesManager& operator=(const GameResourcesManager&) = delete;
    ~GameResourcesManager() override;

    void LoadGroups(std::string groupName, std::function<void()> afterLoading);
    void UnloadGroup(std::string_view groupName);

    std::optional<std::string> GetSprite(std::string_view spriteName) const override;
    std::optional<std::string> GetPrefab(std::string_view name) const override;
    void Release() override;

    // The key a sprite object's name is stored under: "(Clone)" removed, then trimmed.
    static std::string SpriteKey(std::string_view objectName);
    // The sprite names a world's balance asks for (see the top of this file).
    static std::vector<std::string> BalanceSpriteNames(std::string_view balanceJson);
    // The icon names of every condition anywhere in a balance (an object with a "ConditionType"),
    // in text order, repeats included.
    static std::vector<std::string> ConditionSpriteNames(std::string_view balanceJson);
    // Every world's banner ("banner_main" and one per world of the events calendar): the "common"
    // group lists them, because the main world's event screen shows the coming event's banner.
    static std::vector<std::string> BannerSpriteNames(std::string_view eventsConfigJson);

    bool IsLoaded(std::string_view groupName) const { return _spriteGroups.contains(std::string(groupName)); }
    std::size_t TemplateCount(std::string_view groupName) const;
    std::size_t PendingReleaseCount() const { return _toRelease.size(); }

private:
    Platform::Engine::Routine Load(std::string groupName, std::function<void()> afterLoading);
    void AddSprites(const std::string& groupName, const std::vector<std::string>& names);
    void AddTemplates(const std::string& groupName);

    std::shared_ptr<const Platform::IResourceFolder> _resources;
    Platform::Ui::TemplateRegistry* _templates;
    GroupTemplates _groupTemplates;
    std::map<std::string, std::vector<std::string>> _groups;
    std::map<std::string, std::string> _sprites;
    std::map<std::string, std::vector<std::string>> _spriteGroups;
    std::vector<std::string> _toRelease;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Assets
