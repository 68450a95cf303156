// Every sprite name the game's sprite-name rules give for the shipped content resolves to a PNG
// of the resources or an entry of the icon table ("UI/Icons.json"): the item ids of every shipped
// world, the store's item ids, the chests' closed pictures and halves, the ranks' crowns and
// kings, the world banners, the names of rarities, researcher bonuses and air-drop rewards, the
// fixed names, the condition icons, and the sprites of the templates and the world palettes (which
// the table lists as generated shapes).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Balance/AirDrop/CaravanData.h"
#include "Balance/Events/EventsConfig.h"
#include "Balance/GameBalance.h"
#include "Game/Assets/GameResourcesManager.h"
#include "Balance/ResearcherData.h"
#include "UI/Core/UIRoot.h"
#include "UI/GameTemplates.h"
#include "UI/Screens/BattlePass/BattlePassTemplates.h"
#include "UI/Screens/Offers/OfferView.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "json/Json.h"
#include "resources/ResourceFolder.h"
#include "ui/IconTable.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"
#include "ui/UiTestDriver.h"

namespace UI::Icons {
namespace {

std::string Text(const Platform::IResourceFolder& resources, const std::string& path) {
    auto text = resources.LoadText(path);
    if (!text) throw Platform::Error("Missing resource " + path);
    return *text;
}

template <typename E>
void AddEnumNames(std::set<std::string>& names) {
    for (const auto& entry : Platform::Json::EnumNames<E>::List) names.insert(std::string(entry.Name));
}

void AddWorldNames(const std::string& text, std::set<std::string>& names) {
    const auto balance = Balance::GameBalance::FromJson(text);
    auto id = [](const auto& value) { return value.ToString(); };
    if (balance.Resources)
        for (const auto& resource : *balance.Resources) names.insert(id(resource.Id));
    if (balance.Generators)
        for (const auto& generator : *balance.Generators) names.insert(id(generator.Id));
    if (balance.Industries)
        for (const auto& industry : *balance.Industries) names.insert({id(industry.Id), id(industry.ProducingItem)});
    if (balance.Researchers)
        for (const auto& researcher : *balance.Researchers) names.insert(id(researcher.Id));
    if (balance.Store)
        for (const auto& item : *balance.Store) names.insert(id(item.InternalId));
    if (balance.TimeSkips)
        for (const auto& skip : *balance.TimeSkips) names.insert(id(skip.Id));
    if (balance.GachaLootTable)
        for (const auto& chest : *balance.GachaLootTable)
            names.insert({id(chest.Id), id(chest.Id) + "_closed", id(chest.Id) + "_top", id(chest.Id) + "_bottom"});
    if (balance.MiscBalance) {
        const auto& misc = *balance.MiscBalance;
        for (const auto* currency : {&misc.SoftCurrencyId, &misc.HardCurrencyId, &misc.SpecOpsTokenId, &misc.EventToken, &misc.PrimaryResourceId})
            if (currency->HasValue()) names.insert(id(*currency));
        names.insert("banner_" + id(misc.WorldId));
    }
    if (balance.Ranks)
        for (const auto& rank : *balance.Ranks) {
            const std::string number = std::to_string(rank.Rank.Value());
            names.insert({"crown_" + number, "king_" + number});
        }
    for (auto& name : Game::Assets::GameResourcesManager::ConditionSpriteNames(text)) names.insert(std::move(name));
}

// The sprite of every image that the game's templates make.
std::set<std::string> TemplateSprites() {
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui(app);
    auto& canvas = ui.CreateCanvas();
    Platform::Ui::TemplateRegistry registry;
    UI::GameTemplates::Register(registry, {});  // the root with its network-error dialog, and the screens
    std::set<std::string> sprites;
    for (const char* set : {"Screens", "Tooltips", UI::Core::UIRoot::Set, UI::Core::UIRoot::ToastSet,
                            UI::Screens::BattlePass::BattlePassTemplates::PartSet, UI::Screens::Offers::OfferView::TemplateSet})
        for (const auto& name : registry.Names(set)) {
            auto& root = registry.Instantiate(name, &canvas);
            std::vector<Platform::Engine::GameObject*> open{&root.Owner()};
            while (!open.empty()) {
                auto* object = open.back();
                open.pop_back();
                for (auto* image : object->GetComponents<Platform::Ui::Image>())
                    if (!image->Sprite().empty()) sprites.insert(image->Sprite());
                for (std::size_t i = 0; i < object->ChildCount(); ++i) open.push_back(&object->Child(i));
            }
            root.Owner().Destroy();
        }
    return sprites;
}

class IconsContentTest : public testing::Test {
protected:
    bool HasPng(const std::string& name) const { return resources.LoadBytes("Sprites/" + name + ".png").has_value(); }

    // The first name that is neither a PNG nor an entry of the table, or "".
    std::string FirstMissing(const std::set<std::string>& names) const {
        for (const auto& name : names)
            if (!HasPng(name) && !table.Find(name)) return name;
        return "";
    }

    Platform::ResourceFolder resources{BRINDLEMOOR_TEST_RESOURCES};
    Platform::Ui::IconTable table = Platform::Ui::IconTable::FromJson(Text(resources, Platform::Ui::IconTable::ResourcePath));
    Platform::Json::Document palettes = Platform::Json::Parse(Text(resources, "UI/WorldPalettes"));
};

TEST_F(IconsContentTest, EverySpriteNameOfTheShippedWorldsHasAPicture) {
    std::set<std::string> names;
    AddWorldNames(Text(resources, "Balance/main"), names);
    const auto events = Balance::Events::EventsConfig::FromJson(Text(resources, "Balance/EventsConfig"));
    ASSERT_TRUE(events.EventsSchedule.has_value());
    for (const auto& schedule : *events.EventsSchedule)
        for (const auto& world : schedule.Events) AddWorldNames(Text(resources, "Balance/" + world.ToString()), names);
    AddEnumNames<Balance::Rarity>(names);
    AddEnumNames<Balance::ResearcherModeType>(names);
    AddEnumNames<Balance::AirDrop::CaravanRewardType>(names);
    // Fixed names: the ad button, cards without a rarity, a researcher without one target, the
    // gacha researchers' chest, the avatar, and the bonus icons of the primary and soft currency.
    names.insert({"btn_icon_video", "icon-cards", "any", "chest-common", "king", "primarycurrency", "softcurrency"});
    ASSERT_GT(names.size(), 150u);
    EXPECT_EQ(FirstMissing(names), "");
    for (const auto& name : names) {
        auto entry = table.Find(name);
        EXPECT_TRUE(!entry || !entry->IsShape()) << name << " is a game entity and needs a picture";
    }
    // Ranks far beyond the shipped ones still have their crown.
    EXPECT_EQ(table.Find("crown_250")->Text, "250");
}

TEST_F(IconsContentTest, TheTemplatesAndPalettesUseGeneratedShapesOfTheTable) {
    std::set<std::string> names = TemplateSprites();
    ASSERT_FALSE(names.empty());
    for (const auto& world : palettes["Worlds"])
        for (const auto& sprite : world["Sprites"]) names.insert(sprite["Sprite"].get<std::string>());
    EXPECT_EQ(FirstMissing(names), "");
    // The marks a card or panel shows as small pictures, the rate-us stars and faces, and the tab
    // bar's tab pictures and settings gear; every other template sprite is a panel, button or bar
    // and stays a generated shape.
    const std::set<std::string> templateIcons{"card_locked", "card_ready", "card_upgrade_arrow", "icon-cards",
                                              "rate_star", "rate_face_wait", "rate_face_happy",
                                              "market", "battlepass", "fair_stall", "charter_chest", "settings"};
    for (const auto& name : names)
        EXPECT_TRUE(HasPng(name) || templateIcons.contains(name) || table.Find(name)->IsShape()) << name;
}

TEST_F(IconsContentTest, EveryPaletteColourTheTableNamesIsInTheMainPalette) {
    std::set<std::string> main;
    for (const auto& world : palettes["Worlds"])
        if (world["WorldId"] == "main")
            for (const auto& colour : world["Colors"]) main.insert(colour["Id"].get<std::string>());
    ASSERT_FALSE(main.empty());
    for (const auto& [name, entry] : table.Entries())
        for (const auto* colour : {&entry.Color, &entry.BadgeColor})
            EXPECT_TRUE(colour->PaletteId.empty() || main.contains(colour->PaletteId)) << name << ": " << colour->PaletteId;
}

}  // namespace
}  // namespace UI::Icons
