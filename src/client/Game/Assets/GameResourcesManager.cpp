/*
 * Records which sprite names and interface templates each resource group brings in, so that
 * lookups and unloading can work from those records. Load collects sprite names from the group's
 * manifest and then from the events calendar (common group) or the group's balance (other groups),
 * and passes them to AddSprites; AddTemplates does the same for templates. UnloadGroup walks the
 * per-group lists to undo this, so whatever enters _sprites must also be listed under its group. A
 * source that fails is logged, and the load goes on with the next one.
 */
#include "Game/Assets/GameResourcesManager.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <utility>

#include "Balance/Events/EventsConfig.h"
#include "Balance/GameBalance.h"
#include "Game/Assets/ResourceGroupTypes.h"
#include "Game/Assets/SpriteProvider.h"
#include "Utils/CoroutineRunner.h"
#include "engine/Waits.h"
#include "errors/NotNull.h"
#include "json/Json.h"
#include "log/EngineLog.h"

namespace Game::Assets {

namespace {

using Platform::EngineLog;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Only A to Z change, whatever the locale, so the bytes of a UTF-8 letter pass through untouched.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b) {
    // The size check also keeps std::equal from reading past the end of the second text.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::string Lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), AsciiLower);
    return result;
}

// The sprite names of a manifest: a JSON array of strings. Anything else is an error.
std::vector<std::string> ManifestNames(std::string_view text, const std::string& path) {
    // With exceptions turned off, a syntax error yields a discarded value, which is not an array,
    // so broken JSON and a wrong top-level type end in the same FormatError.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_array()) throw Platform::FormatError("The sprite manifest " + path + " is not a list of names");
    std::vector<std::string> names;
    for (const auto& entry : json) {
        if (!entry.is_string()) throw Platform::FormatError("The sprite manifest " + path + " holds an entry that is not a name");
        names.push_back(entry.get<std::string>());
    }
    return names;
}

}  // namespace

// The resource folder is required. The template registry may be null, in which case AddTemplates
// and the registry part of UnloadGroup do nothing.
GameResourcesManager::GameResourcesManager(std::shared_ptr<const Platform::IResourceFolder> resources,
                                           Platform::Ui::TemplateRegistry* templates, GroupTemplates groupTemplates)
    : _resources(Platform::NotNull(std::move(resources), "resources")),
      _templates(templates),
      _groupTemplates(std::move(groupTemplates)) {}

// Tells a load still waiting in LoadGroups, which shares this flag, that the manager is gone.
GameResourcesManager::~GameResourcesManager() { *_alive = false; }

std::string GameResourcesManager::SpriteKey(std::string_view objectName) {
    std::string key(objectName);
    // 7 is the length of "(Clone)". Every copy of the suffix goes, wherever it stands, before the
    // blanks are trimmed: " gold(Clone) " becomes "gold".
    for (auto at = key.find("(Clone)"); at != std::string::npos; at = key.find("(Clone)")) key.erase(at, 7);
    const auto first = std::find_if_not(key.begin(), key.end(), IsBlank);
    const auto last = std::find_if_not(key.rbegin(), key.rend(), IsBlank).base();
    // For an empty or blank text the forward search stops at the end and the backward one at the
    // beginning, so this test fails and the key is empty instead of an invalid range.
    return first < last ? std::string(first, last) : std::string();
}

// Gathers names table by table, where a missing table counts as empty, and then drops duplicates.
// Balance text that cannot be read is left to the caller, and Load catches the error.
std::vector<std::string> GameResourcesManager::BalanceSpriteNames(std::string_view balanceJson) {
    const auto balance = Balance::GameBalance::FromJson(balanceJson);
    std::vector<std::string> names;
    auto add = [&names](const TypedEntities::ItemId& id) {
        if (id.HasValue()) names.push_back(id.ToString());
    };
    for (const auto& resource : balance.Resources.value_or(std::vector<Balance::ResourceData>{})) add(resource.Id);
    for (const auto& generator : balance.Generators.value_or(std::vector<Balance::GeneratorData>{})) add(generator.Id);
    for (const auto& researcher : balance.Researchers.value_or(std::vector<Balance::ResearcherData>{})) add(researcher.Id);
    for (const auto& industry : balance.Industries.value_or(std::vector<Balance::IndustryData>{})) {
        add(industry.Id);
        add(industry.ProducingItem);
    }
    for (const auto& item : balance.Store.value_or(std::vector<Balance::Store::StoreData>{}))
        if (item.InternalId.Value()) names.push_back(item.InternalId.ToString());
    for (const auto& skip : balance.TimeSkips.value_or(std::vector<Balance::TimeSkipData>{}))
        if (skip.Id.Value()) names.push_back(skip.Id.ToString());
    for (const auto& rank : balance.Ranks.value_or(std::vector<Balance::RankData>{})) {
        // A rank whose text is "3" asks for "crown_3" and "king_3".
        names.push_back("crown_" + rank.Rank.ToString());
        names.push_back("king_" + rank.Rank.ToString());
    }
    for (const auto& chest : balance.GachaLootTable.value_or(std::vector<Balance::Store::GachaLootTableData>{})) {
        // A chest without an id would yield bare suffixes as names. One with id "x" gives "x",
        // "x_closed", "x_top" and "x_bottom".
        if (!chest.Id.HasValue()) continue;
        names.push_back(chest.Id.ToString());
        for (const char* part : {"_closed", "_top", "_bottom"}) names.push_back(chest.Id.ToString() + part);
    }
    // A condition's icon is a world name too ("<industry>resource"); the researcher counts' icon
    // belongs to the "common" group.
    for (auto& name : ConditionSpriteNames(balanceJson))
        if (name != SpriteProvider::CardsIcon) names.push_back(std::move(name));
    // Several tables name the same item (a generator is also a resource): one name each.
    std::vector<std::string> unique;
    // The first appearance of a name decides its place. A moved name is not read again, because
    // the search looks only in the new list.
    for (auto& name : names)
        if (std::find(unique.begin(), unique.end(), name) == unique.end()) unique.push_back(std::move(name));
    return unique;
}

namespace {

// Walks the whole document instead of known tables, so a condition is found at any depth, even
// inside another condition. Types without an icon add nothing, and duplicates stay in the list for
// the caller to deal with.
void AddConditionIcons(const Platform::Json::Document& json, std::vector<std::string>& names) {
    if (json.is_object()) {
        if (json.contains("ConditionType"))
            if (auto icon = SpriteProvider::ConditionIconName(Platform::Json::Read<Balance::ConditionData>(json)))
                names.push_back(std::move(*icon));
        for (const auto& member : json) AddConditionIcons(member, names);
    } else if (json.is_array()) {
        for (const auto& element : json) AddConditionIcons(element, names);
    }
}

}  // namespace

std::vector<std::string> GameResourcesManager::BannerSpriteNames(std::string_view eventsConfigJson) {
    // The main world's banner comes first and is there even when the schedule is empty; each
    // scheduled world then adds its banner once, however many events repeat it.
    std::vector<std::string> names{"banner_" + std::string(ResourceGroupTypes::main)};
    const auto calendar = Balance::Events::EventsConfig::FromJson(eventsConfigJson);
    for (const auto& schedule : calendar.EventsSchedule.value_or(std::vector<Balance::Events::EventScheduleData>{}))
        for (const auto& world : schedule.Events) {
            if (world.ToString().empty()) continue;
            std::string name = "banner_" + world.ToString();
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
        }
    return names;
}

std::vector<std::string> GameResourcesManager::ConditionSpriteNames(std::string_view balanceJson) {
    std::vector<std::string> names;
    AddConditionIcons(Platform::Json::Parse(balanceJson), names);
    return names;
}

void GameResourcesManager::LoadGroups(std::string groupName, std::function<void()> afterLoading) {
    // The flag is captured as a shared pointer of its own because the manager may be destroyed
    // during the wait. It must be tested before anything is reached through this. The group is not
    // loaded yet when LoadGroups returns.
    Utils::CoroutineRunner::Run([this, alive = _alive, groupName = std::move(groupName),
                                 afterLoading = std::move(afterLoading)]() mutable -> Platform::Engine::Routine {
        co_await Platform::Engine::WaitForNextFrame();
        if (!*alive) co_return;
        co_await Load(std::move(groupName), std::move(afterLoading));
    });
}

// The body has no wait of its own, so the records are filled in one go and afterLoading sees them
// complete.
Platform::Engine::Routine GameResourcesManager::Load(std::string groupName, std::function<void()> afterLoading) {
    const bool common = groupName == ResourceGroupTypes::common;
    EngineLog::Info("Load resources " + groupName);
    EngineLog::Info("Load atlases " + groupName);
    // Gives the group an entry even if no source names a sprite, and keeps the existing list when
    // the group is loaded again.
    _spriteGroups.try_emplace(groupName);
    // The manifest name is lower-cased but the balance name below is not: a group "Farm" reads
    // "Sprites/farm.json" and "Balance/Farm".
    const std::string manifestPath = "Sprites/" + Lower(groupName) + ".json";
    try {
        // An absent manifest is not an error. A malformed one throws before AddSprites is reached,
        // so none of its names are added.
        if (const auto manifest = _resources->LoadText(manifestPath)) {
            std::vector<std::string> keys;
            for (const auto& name : ManifestNames(*manifest, manifestPath)) keys.push_back(SpriteKey(name));
            AddSprites(groupName, keys);
        }
    } catch (const std::exception& error) {
        EngineLog::Error("Resource group " + groupName + ": " + error.what());
    }
    if (common) {
        // Each source has its own try block, so a broken calendar does not undo the names the
        // manifest has already given.
        try {
            if (const auto calendar = _resources->LoadText("Balance/EventsConfig")) AddSprites(groupName, BannerSpriteNames(*calendar));
        } catch (const std::exception& error) {
            EngineLog::Error("Resource group " + groupName + ": " + error.what());
        }
    }
    if (!common) {
        try {
            if (const auto balance = _resources->LoadText("Balance/" + groupName))
                AddSprites(groupName, BalanceSpriteNames(*balance));
        } catch (const std::exception& error) {
            EngineLog::Error("Resource group " + groupName + ": " + error.what());
        }
    }
    EngineLog::Info("Load atlases " + groupName + " done");
    EngineLog::Info("Load prefabs " + groupName);
    if (!common) {
        try {
            AddTemplates(groupName);
        } catch (const std::exception& error) {
            EngineLog::Error("Resource group " + groupName + ": " + error.what());
        }
        _toRelease.push_back(groupName);  // the templates' handle
    }
    EngineLog::Info("Load prefabs " + groupName + " done");
    EngineLog::Info("Load resources " + groupName + " done");
    if (!common) _toRelease.push_back(groupName);  // the atlases' handle
    // Runs even when a source has failed, so the caller is not left waiting; look for the logged
    // errors to learn about a partial load. An empty function is allowed.
    if (afterLoading) afterLoading();
    co_return;
}

void GameResourcesManager::AddSprites(const std::string& groupName, const std::vector<std::string>& names) {
    auto& list = _spriteGroups[groupName];
    for (const auto& key : names) {
        if (key.empty()) continue;
        // A key belongs to the first group that adds it. A later group does not list it, so
        // unloading that later group leaves the sprite in place, while unloading the first group
        // removes it.
        if (_sprites.contains(key)) {
            EngineLog::Error("Sprite " + key + " of group " + groupName + " is loaded already; skipped");
            continue;
        }
        _sprites.emplace(key, key);
        list.push_back(key);
    }
}

void GameResourcesManager::AddTemplates(const std::string& groupName) {
    if (!_templates) return;
    // Templates are built only while the registry has none under this name, so a set that is
    // already registered is reused instead of being registered twice.
    if (_groupTemplates && _templates->Names(groupName).empty()) _groupTemplates(*_templates, groupName);
    auto& list = _groups[groupName];
    for (auto& name : _templates->Names(groupName)) list.push_back(std::move(name));
}

void GameResourcesManager::UnloadGroup(std::string_view groupName) {
    const std::string name(groupName);
    if (const auto group = _spriteGroups.find(name); group != _spriteGroups.end()) {
        // The sprites go first because the loop reads the list that the next statement destroys. A
        // group that was never loaded passes through without effect.
        for (const auto& sprite : group->second) _sprites.erase(sprite);
        _spriteGroups.erase(group);
    }
    // The registry forgets the set only if this manager had recorded the group, so templates
    // registered by others under an unloaded name stay.
    if (_groups.erase(name) > 0 && _templates) _templates->ForgetSet(name);
}

std::optional<std::string> GameResourcesManager::GetSprite(std::string_view spriteName) const {
    // An empty name quietly means no sprite, while an unknown one is logged as an error.
    if (spriteName.empty()) return std::nullopt;
    if (const auto sprite = _sprites.find(std::string(spriteName)); sprite != _sprites.end()) return sprite->second;
    EngineLog::Error("Sprite with id " + std::string(spriteName) + " not found!");
    return std::nullopt;
}

// Searches the other groups first and the common group last, so a group's own template wins over a
// common one of the same name. Unlike GetSprite, a miss is not logged.
std::optional<std::string> GameResourcesManager::GetPrefab(std::string_view name) const {
    auto find = [this, name](bool commonGroup) -> std::optional<std::string> {
        for (const auto& [group, templates] : _groups) {
            if ((group == ResourceGroupTypes::common) != commonGroup) continue;
            const std::string prefix = group + "/";
            for (const auto& full : templates) {
                // Names are compared without their group prefix and regardless of ASCII case, but
                // the full name is returned: in group "farm", both "Barn" and "barn" find
                // "farm/Barn". A template without the prefix is compared whole.
                const std::string_view shortName = std::string_view(full).starts_with(prefix)
                                                       ? std::string_view(full).substr(prefix.size())
                                                       : std::string_view(full);
                if (EqualsAsciiIgnoreCase(shortName, name)) return full;
            }
        }
        return std::nullopt;
    };
    if (auto found = find(false)) return found;
    return find(true);
}

// Drops only the list of handles; sprites and templates stay available until UnloadGroup.
void GameResourcesManager::Release() { _toRelease.clear(); }

std::size_t GameResourcesManager::TemplateCount(std::string_view groupName) const {
    const auto group = _groups.find(std::string(groupName));
    return group == _groups.end() ? 0 : group->second.size();
}

}  // namespace Game::Assets
