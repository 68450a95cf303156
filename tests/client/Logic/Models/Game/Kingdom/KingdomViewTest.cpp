/*
 * Checks how the kingdom background shows its pieces, from a single piece up to the shipped
 * templates. A bound piece is shown while its generator is both visible and unlocked, and fades in
 * when it turns from hidden to shown. The view first collects its pieces with GetItems, then Init
 * matches them to generators by id, and the creator makes the view from a registered template and
 * replaces the one before. The driver steps 0.1 s a frame, so fades can be counted in frames.
 */
#include "Logic/Models/Game/Kingdom/KingdomView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Logic/Models/Game/Kingdom/KingdomCreator.h"
#include "Logic/Models/Game/Kingdom/KingdomTemplates.h"
#include "UI/GameTemplates.h"
#include "support/ShippedContent.h"
#include "UI/Animations/SpriteFade.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "support/TestWorld.h"
#include "ui/Curve.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"
#include "ui/UiTestDriver.h"

namespace Logic::Models::Game::Kingdom {
namespace {

using Platform::Rx::ReactiveProperty;
using Platform::Ui::Image;
using Platform::Ui::RectTransform;

// A piece "house" with one fading image, hidden as the templates make them.
struct Piece {
    // The item sits on the root, while the image and its fade from 0 to 1 over one second sit on a
    // child. The pointers do not own anything: the objects belong to the tree under the parent and
    // outlive this struct.
    explicit Piece(RectTransform& parent, const char* id = "house") {
        auto& root = RectTransform::Create(id, &parent);
        item = &root.Owner().AddComponent<KingdomItem>(id);
        image = &RectTransform::Create("Picture", &root).Add<Image>();
        fade = &image->Owner().AddComponent<UI::Animations::SpriteFade>(*image, Platform::Ui::Curve::Between(0.0f, 1.0f), 1.0f);
        root.Owner().SetActive(false);
    }
    // Reads the piece's own flag, so an inactive parent would not change the answer.
    bool Shown() const { return item->Owner().ActiveSelf(); }
    KingdomItem* item;
    Image* image;
    UI::Animations::SpriteFade* fade;
};

// Templates found by their short name in the world group "main".
class Templates final : public ::Game::Assets::IGameResourcesManager {
public:
    std::optional<std::string> GetSprite(std::string_view) const override { return std::nullopt; }
    // Switching the flag off makes the template unknown, which lets one test go from a found
    // template to a missing one.
    std::optional<std::string> GetPrefab(std::string_view name) const override {
        if (name == "Kingdom" && kingdom) return std::string("main/Kingdom");
        return std::nullopt;
    }
    void Release() override {}
    bool kingdom = true;
};

class KingdomViewTest : public testing::Test {
protected:
    Platform::Engine::HeadlessApplication app;
    // The driver needs the application and the canvas needs the driver, so these members must keep
    // this order.
    Platform::Ui::UiTestDriver ui{app, 0.1};
    RectTransform& canvas = ui.CreateCanvas();
};

TEST_F(KingdomViewTest, AVisibleLockedPieceShowsAtTheUnlockAndFadesInOnce) {
    Piece piece(canvas);
    ReactiveProperty<bool> visible{true};
    ReactiveProperty<bool> unlocked{false};
    piece.item->Init(visible, unlocked);
    EXPECT_FALSE(piece.Shown());

    unlocked.Set(true);
    EXPECT_TRUE(piece.Shown());
    EXPECT_TRUE(piece.fade->IsFading());
    // The image is already transparent at the unlock, before a frame has run, so it cannot flash
    // at full strength first.
    EXPECT_EQ(piece.image->Alpha(), 0.0f);
    // Twelve frames are 1.2 s, enough for the one-second fade to end.
    ui.Frames(12);
    EXPECT_FALSE(piece.fade->IsFading());
    EXPECT_EQ(piece.image->Alpha(), 1.0f);

    // Shown again while active: no second fade-in.
    piece.item->Show();
    EXPECT_FALSE(piece.fade->IsFading());
    EXPECT_EQ(piece.image->Alpha(), 1.0f);
}

TEST_F(KingdomViewTest, AnInvisiblePieceStaysHiddenWhenItsGeneratorUnlocks) {
    Piece piece(canvas);
    ReactiveProperty<bool> visible{true};
    ReactiveProperty<bool> unlocked{false};
    piece.item->Init(visible, unlocked);
    // Hidden before the unlock, so the unlock alone must not show the piece. Making it visible
    // afterwards does, and hiding it again takes it away: either property can be the last to
    // change.
    visible.Set(false);
    unlocked.Set(true);
    EXPECT_FALSE(piece.Shown());
    visible.Set(true);
    EXPECT_TRUE(piece.Shown());
    visible.Set(false);
    EXPECT_FALSE(piece.Shown());
}

TEST_F(KingdomViewTest, TheViewBindsThePiecesOfKnownGeneratorsOnly) {
    CoreTests::TestWorld world;  // generator "mine", visible and unlocked from the start
    world.Build();
    auto generators = world.world->Container()->Resolve<GameLogic::Modules::Generators::GeneratorsModule>();
    ASSERT_TRUE(generators->GetGenerator(TypedEntities::ItemId("mine"))->Status().IsUnlocked().Value());

    auto& root = RectTransform::Create("Kingdom", &canvas);
    auto& view = root.Owner().AddComponent<KingdomView>();
    Piece mine(root, "Mine");
    Piece ruin(root, "ruin");
    // Runs once both pieces exist, since it collects those it finds. It keeps "ruin" too, because
    // generators first matter in Init.
    view.GetItems();
    ASSERT_EQ(view.Items().size(), 2u);
    view.Init(*generators);
    EXPECT_TRUE(mine.Shown()) << "ids are matched lowercased";
    EXPECT_FALSE(ruin.Shown()) << "no generator: the template's state";
}

TEST_F(KingdomViewTest, TheCreatorReplacesItsBackgroundAndLogsAMissingTemplate) {
    CoreTests::TestWorld world;
    world.Build();
    auto generators = world.world->Container()->Resolve<GameLogic::Modules::Generators::GeneratorsModule>();
    Platform::Ui::TemplateRegistry registry;
    // Builds the tree for an instantiated template. The local piece ends with the call but its
    // objects stay, and GetItems comes last so that it finds them.
    registry.Register("main", "main/Kingdom", [](RectTransform& root) {
        auto& view = root.Owner().AddComponent<KingdomView>();
        Piece mine(root, "mine");
        view.GetItems();
    });
    auto templates = std::make_shared<Templates>();

    // The constructor already makes the first background, so the view is there before
    // CreateKingdom is called.
    KingdomCreator creator(generators, templates, registry, &canvas);
    auto* first = creator.View();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Items().at(0)->Owner().ActiveSelf());
    creator.CreateKingdom();
    ASSERT_TRUE(creator.View());
    // The old pointer is compared but no longer followed, as its view has been replaced.
    EXPECT_NE(creator.View(), first);
    // A frame has to pass before the children are counted, so that the destroyed background has
    // left the canvas.
    ui.Frames(1);
    EXPECT_EQ(canvas.Owner().ChildCount(), 1u) << "the first background is destroyed";

    // Without a template the old background still goes: the view becomes null and the canvas ends
    // up with no children.
    templates->kingdom = false;
    Platform::ScopedEngineLogCapture log;
    creator.CreateKingdom();
    EXPECT_FALSE(creator.View());
    EXPECT_TRUE(log.Contains("No \"Kingdom\" template"));
    ui.Frames(1);
    EXPECT_EQ(canvas.Owner().ChildCount(), 0u);
}

// Each shipped world's background, as its resource group registers it: one hidden piece for each
// generator of the world's balance, each fading in a picture; no other group has one.
TEST_F(KingdomViewTest, EveryPieceOfTheShippedBackgroundsNamesAGeneratorOfItsWorld) {
    Platform::Ui::TemplateRegistry registry;
    for (const auto& world : KingdomTemplates::Worlds()) {
        const std::string id(world.Id);
        SCOPED_TRACE(id);
        // A multiset keeps repeats, so two pieces for one generator fail the comparison, where a
        // plain set would treat them as one.
        std::multiset<std::string> generators;
        const auto balance = CoreTests::ShippedBalance("Balance/" + id);
        for (const auto& generator : *balance->Generators)
            generators.insert(generator.Id.ToString());

        UI::GameTemplates::RegisterGroup(registry, id);
        // Templates are registered under the group and the template name, as in "main/Kingdom".
        auto& view = registry.Instantiate<KingdomView>(id + "/" + KingdomTemplates::TemplateName, &canvas);
        std::multiset<std::string> pieces;
        for (auto* item : view.Items()) {
            pieces.insert(item->Id().ToString());
            // Init is not called here, so this checks the state in which the template itself
            // leaves its pieces.
            EXPECT_FALSE(item->Owner().ActiveSelf()) << item->Id().ToString();
            EXPECT_TRUE(item->Owner().FindChild("Picture")->GetComponent<UI::Animations::SpriteFade>());
        }
        EXPECT_EQ(pieces, generators);
    }
    // Checked before and after the registration, so the shared group must neither start with a
    // template nor gain one.
    EXPECT_EQ(registry.Names("common").size(), 0u);
    UI::GameTemplates::RegisterGroup(registry, "common");
    EXPECT_EQ(registry.Names("common").size(), 0u);
}

}  // namespace
}  // namespace Logic::Models::Game::Kingdom
