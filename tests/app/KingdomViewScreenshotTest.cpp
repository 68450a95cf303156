// The kingdom background of the main world and of a fair, made by the creator from the world's
// template and drawn through the SDL host: the pieces of unlocked generators show their pictures,
// a locked generator's place shows the ground.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "Logic/Models/Game/Kingdom/KingdomCreator.h"
#include "Logic/Models/Game/Kingdom/KingdomTemplates.h"
#include "UI/GameTemplates.h"
#include "support/PictureProbe.h"
#include "support/ShippedContent.h"
#include "support/ShotScene.h"
#include "support/TestWorld.h"

namespace Logic::Models::Game::Kingdom {
namespace {

using App::Testing::Near;
using App::Testing::PictureRect;

// The loaded world's group holds its "Kingdom" template.
class WorldGroup final : public ::Game::Assets::IGameResourcesManager {
public:
    // Keeps the world id that GetPrefab puts before each name, so one manager serves one world.
    explicit WorldGroup(std::string world) : _world(std::move(world)) {}
    // Hands back the name itself and never an empty optional, so a sprite lookup here cannot fail.
    std::optional<std::string> GetSprite(std::string_view name) const override { return std::string(name); }
    // Joins world and name with a slash: "main" and "Kingdom" give "main/Kingdom". The test gives
    // the same id to RegisterGroup.
    std::optional<std::string> GetPrefab(std::string_view name) const override { return _world + "/" + std::string(name); }
    void Release() override {}

private:
    std::string _world;
};

// Packs the colour as 0xRRGGBB to compare with picture pixels; alpha is dropped. Adding 0.5 rounds
// to the nearest byte, so 0.5 becomes 128. Channels must lie in 0..1, since a larger value would
// spill into the neighbouring byte.
std::uint32_t Rgb(Platform::Ui::Color color) {
    const auto byte = [](float v) { return static_cast<std::uint32_t>(v * 255.0f + 0.5f); };
    return byte(color.R) << 16 | byte(color.G) << 8 | byte(color.B);
}

TEST(KingdomViewTest, Screenshot) {
    for (const auto& world : KingdomTemplates::Worlds()) {
        const std::string id(world.Id);
        if (id == "river_fair") continue;  // the main world and one fair
        SCOPED_TRACE(id);
        App::Testing::ShotScene scene;
        CoreTests::TestWorld logic;
        // The balance is set before Build, and every world but "main" is built with the flag true.
        logic.balance = CoreTests::ShippedBalance("Balance/" + id);
        logic.Build(id != "main");
        auto generators = logic.world->Container()->Resolve<GameLogic::Modules::Generators::GeneratorsModule>();
        // The creator receives this registry, so the world's templates go in before it is
        // constructed.
        UI::GameTemplates::RegisterGroup(scene.registry, id);
        KingdomCreator creator(generators, std::make_shared<WorldGroup>(id), scene.registry, &scene.canvas);
        ASSERT_TRUE(creator.View());
        scene.shot.Frames(60);  // the fade-ins end
        const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / ("kingdom-" + id + ".png"));
        ASSERT_TRUE(picture->IsLoaded());

        const auto ground = Rgb(world.Ground);
        int shown = 0, hidden = 0;
        for (auto* item : creator.View()->Items()) {
            const auto generator = generators->GetGenerator(item->Id());
            ASSERT_TRUE(generator) << item->Id().ToString();
            // A generator must be both visible and unlocked for its piece to be active; failing
            // either one puts it in the hidden group.
            const bool unlocked = generator->Status().IsVisible().Value() && generator->Status().IsUnlocked().Value();
            EXPECT_EQ(item->Owner().ActiveSelf(), unlocked) << item->Id().ToString();
            const auto rect = PictureRect(item->Node());
            // Counts the pixels inside the piece's rectangle that differ from the ground colour by
            // more than the tolerance of 12.
            const int drawn = App::Testing::Count(*picture, static_cast<int>(rect.X), static_cast<int>(rect.Y),
                                                  static_cast<int>(rect.Width), static_cast<int>(rect.Height),
                                                  [&](std::uint32_t p) { return !Near(p, ground, 12); });
            const int area = static_cast<int>(rect.Width * rect.Height);
            if (unlocked) {
                ++shown;
                // A fifth is enough, as ground may show around the picture: a 200 x 150 place has
                // 30000 pixels, so more than 6000 must differ.
                EXPECT_GT(drawn, area / 5) << item->Id().ToString() << ": its picture is drawn";
            } else {
                ++hidden;
                // Not one pixel may differ, so a neighbour's picture reaching into this place
                // would fail the check too.
                EXPECT_EQ(drawn, 0) << item->Id().ToString() << ": the ground shows";
            }
        }
        // Both kinds must occur in each world; without this, an empty item list would pass the
        // loop unchecked.
        EXPECT_GT(shown, 0);
        EXPECT_GT(hidden, 0);
    }
}

}  // namespace
}  // namespace Logic::Models::Game::Kingdom
