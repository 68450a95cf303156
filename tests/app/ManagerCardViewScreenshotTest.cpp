// The researcher card drawn through the SDL host: one card per rarity, the first ready to upgrade,
// the second locked, with the repository's icon table.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Localization/LocalizationFacade.h"
#include "UI/Models/Managers/ManagerCardData.h"
#include "UI/Views/ManagerCardView.h"
#include "resources/ResourceFolder.h"
#include "support/FakeResearcher.h"
#include "support/Screenshot.h"
#include "support/TableLocalesProvider.h"
#include "ui/Image.h"
#include "ui/TemplateRegistry.h"
#include "ui/UiTestDriver.h"

namespace UI::Views {
namespace {

using Balance::Rarity;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Platform::Ui::Vector2;

constexpr Vector2 CardSize{300.0f, 420.0f};
// Card centres in UI units from the top-left, three to a row.
Vector2 Centre(int index) { return {200.0f + 340.0f * static_cast<float>(index % 3), 300.0f + 480.0f * static_cast<float>(index / 3)}; }

TEST(ManagerCardViewTest, Screenshot) {
    Platform::ResourceFolder resources(BRINDLEMOOR_TEST_RESOURCES);
    Localization::ScopedLocalizationFacade facade{Support::LoadedStore({{"level.x", "Level {0}"}})};
    App::Testing::Screenshot shot(&resources);
    Platform::Ui::UiTestDriver ui(shot.App(), App::Testing::Screenshot::FrameSeconds);
    auto& canvas = ui.CreateCanvas();
    canvas.Add<Platform::Ui::Image>().SetColor(Platform::Ui::Color::Rgba(0x1E2230FF));
    Platform::Ui::TemplateRegistry registry;
    ManagerCardView::Register(registry);

    std::vector<std::shared_ptr<Support::FakeResearcher>> researchers;
    std::vector<std::shared_ptr<Models::Managers::ManagerCardData>> cards;
    for (int i = 0; i < ManagerCardView::RarityStates; ++i) {
        auto researcher = std::make_shared<Support::FakeResearcher>("rs" + std::to_string(i), static_cast<Rarity>(i));
        researcher->Cards.Set(BigDouble(i == 0 ? 12.0 : 3.0 * i));
        researcher->Needed.Set(BigDouble(i == 0 ? 10.0 : 25.0));
        researcher->LevelValue.Set(TypedEntities::Level(i == 1 ? 0 : i + 1));
        researcher->Locked.Set(i == 1);
        if (i == 1) researcher->Cards.Set(BigDouble(0.0));
        auto& root = registry.Instantiate(ManagerCardView::TemplateName, &canvas);
        root.Pin({0.0f, 1.0f}, {0.0f, 0.0f}, CardSize);
        root.SetPivot({0.5f, 0.5f});
        root.SetAnchoredPosition({Centre(i).X, -Centre(i).Y});
        auto card = std::make_shared<Models::Managers::ManagerCardData>(researcher, researcher->ModType(), researcher->Rarity());
        root.Owner().GetComponent<ManagerCardView>()->Init(card);
        // No sprite provider here: the portrait and icons come from the icon table directly.
        ui.Get(root, "Portrait").Owner().GetComponent<Platform::Ui::Image>()->SetSprite("angler_bran");
        ui.Get(root, "Stat").Owner().GetComponent<Platform::Ui::Image>()->SetSprite("any");
        ui.Get(root, "Target").Owner().GetComponent<Platform::Ui::Image>()->SetSprite("apple_tree");
        researchers.push_back(researcher);
        cards.push_back(card);
    }
    shot.Frames(3);
    const auto picture = shot.Capture(App::Testing::Screenshot::Folder() / "manager-cards.png");
    ASSERT_TRUE(picture->IsLoaded());

    const std::vector<std::uint32_t> frames{0x9E9E9E, 0x3D8BD9, 0x9C4DCC, 0xF2A900, 0xE0533D, 0x5FA86B, 0x2FB5B0};
    for (int i = 0; i < ManagerCardView::RarityStates; ++i) {
        const Vector2 c = Centre(i);
        // The frame's border, left of the inner panel at mid height.
        const auto border = picture->At(static_cast<int>(c.X - CardSize.X / 2 + 5), static_cast<int>(c.Y));
        EXPECT_TRUE(App::Testing::Near(border, frames[static_cast<std::size_t>(i)], 8)) << i << ": " << std::hex << border;
        // Light text pixels inside the level label (80..130 units above the card's bottom).
        // The locked card's label lies under its dim cover.
        const std::uint32_t threshold = i == 1 ? 0x50 : 0xC0;
        int light = 0;
        for (int y = static_cast<int>(c.Y + CardSize.Y / 2 - 125); y < static_cast<int>(c.Y + CardSize.Y / 2 - 85); ++y)
            for (int x = static_cast<int>(c.X - 80); x < static_cast<int>(c.X + 80); ++x)
                if (const auto p = picture->At(x, y); (p & 0xFF) > threshold && ((p >> 16) & 0xFF) > threshold) ++light;
        EXPECT_GT(light, 150) << "level label of card " << i;
    }
    // The locked card is dimmed inside its frame, the ready one is not.
    const auto inner = [&](int i) { return picture->At(static_cast<int>(Centre(i).X - 120), static_cast<int>(Centre(i).Y + 30)); };
    EXPECT_TRUE(App::Testing::Near(inner(0), 0x2A2F3A, 8)) << std::hex << inner(0);
    EXPECT_LT(inner(1) & 0xFF, 0x2A - 8) << std::hex << inner(1);
    shot.App().Shutdown();
}

}  // namespace
}  // namespace UI::Views
