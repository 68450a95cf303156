/*
 * Checks a component that recolours or reskins an image from the palette of the selected world.
 * The work happens when the component is enabled, which adding it to an active object does at
 * once, so the palette and its world must be ready first. Later changes to the palette show only
 * after the object is switched off and on. Replace entries are a separate path: they act on an
 * image only when Process is called.
 */
#include "VisualHelper/EventUiReplacer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "ui/RectTransform.h"
#include "ui/UiTestDriver.h"

namespace VisualHelper {
namespace {

using Platform::Ui::Color;
using Mode = EventUiReplacer::Mode;

class EventUiReplacerTest : public testing::Test {
protected:
    // The members exist before this body runs, so the image can be coloured here. Black differs
    // from both the header colour and the white default, which lets a test tell an untouched image
    // from a written one.
    EventUiReplacerTest() {
        palette->SetWorld(TypedEntities::WorldId("river_fair"));
        image.SetColor(Color::Black());
    }

    // The returned component has already been enabled once, so callers can check the image
    // straight away.
    EventUiReplacer& Replacer(Mode mode, std::string id, Platform::Ui::Text* text = nullptr) {
        return node.Add<EventUiReplacer>(&image, text, palette, std::move(id), mode);
    }

    std::shared_ptr<VisualHelper> palette = std::make_shared<VisualHelper>(std::vector<WorldData>{
        WorldData("river_fair", {{"header", Color::Rgba(0x2F6B8AFF)}}, {{"background", "background_river_fair"}})});
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app};
    Platform::Ui::RectTransform& node = Platform::Ui::RectTransform::Create("Header", &ui.CreateCanvas());
    Platform::Ui::Image& image = node.Add<Platform::Ui::Image>("frame");
};

TEST_F(EventUiReplacerTest, ColourModeColoursTheImageAndTheTextWhenEnabled) {
    auto& label = Platform::Ui::RectTransform::Create("Title", &node).Add<Platform::Ui::Text>();
    Replacer(Mode::Color, "header", &label);
    EXPECT_EQ(image.Color(), Color::Rgba(0x2F6B8AFF));
    EXPECT_EQ(label.Color(), Color::Rgba(0x2F6B8AFF));
    EXPECT_EQ(image.Sprite(), "frame");

    palette->SetWorld(TypedEntities::WorldId::Main());  // no entry: the default colour, on the next enabling
    EXPECT_EQ(image.Color(), Color::Rgba(0x2F6B8AFF));
    // Switching the object off and on enables the component again, and this time it finds no
    // colour for the world and falls back to white.
    node.Owner().SetActive(false);
    node.Owner().SetActive(true);
    EXPECT_EQ(image.Color(), Color::White());
}

TEST_F(EventUiReplacerTest, SpriteModeReskinsTheImageAndBlanksItForAMissingSprite) {
    Replacer(Mode::Sprite, "background");
    EXPECT_EQ(image.Sprite(), "background_river_fair");
    EXPECT_EQ(image.Color(), Color::Black());

    auto& other = Platform::Ui::RectTransform::Create("Other", &node);
    auto& blank = other.Add<Platform::Ui::Image>("old");
    // The id has no sprite in the selected world. The old sprite is cleared rather than kept, so
    // no art of another world stays visible.
    other.Add<EventUiReplacer>(&blank, nullptr, palette, "missing", Mode::Sprite);
    EXPECT_EQ(blank.Sprite(), "");
}

TEST_F(EventUiReplacerTest, AnUnknownModeOrNoPaletteChangesNothingAndEnablingGoesOn) {
    // The palette does have a header colour, so a black image shows that the mode value 7 was
    // passed over and not treated as Color.
    Replacer(static_cast<Mode>(7), "header");
    node.Add<EventUiReplacer>(&image, nullptr, nullptr, "header", Mode::Color);
    EXPECT_EQ(image.Color(), Color::Black());
    EXPECT_TRUE(node.Owner().ActiveInHierarchy());
}

TEST_F(EventUiReplacerTest, ReplaceAppliesOnlyWhatItIsToUseAndShowsTheImageUnlessHidden) {
    auto& object = Platform::Ui::RectTransform::Create("Badge", &node);
    auto& badge = object.Add<Platform::Ui::Image>("badge_main");
    object.Owner().SetActive(false);

    // Each flag governs the value after it: the sprite is to be used, the colour is not. The last
    // flag hides the image, so the object stays off.
    const EventUiReplacer::Replace hidden{"river_fair", true, "badge_river", false, Color::Rgba(0x112233FF), true};
    hidden.Process(&badge);
    EXPECT_EQ(badge.Sprite(), "badge_river");
    EXPECT_EQ(badge.Color(), Color::White());
    EXPECT_FALSE(object.Owner().ActiveSelf());

    // The flags are reversed here: the sprite name is ignored, the colour is written, and the
    // object is switched on.
    const EventUiReplacer::Replace shown{"river_fair", false, "unused", true, Color::Rgba(0x112233FF), false};
    shown.Process(&badge);
    EXPECT_EQ(badge.Sprite(), "badge_river");
    EXPECT_EQ(badge.Color(), Color::Rgba(0x112233FF));
    EXPECT_TRUE(object.Owner().ActiveSelf());
    // A null image is accepted and ignored.
    shown.Process(nullptr);

    // The entries are kept for the templates; enabling applies the palette only.
    auto& replacer = Platform::Ui::RectTransform::Create("Other", &node).Add<EventUiReplacer>(
        &image, nullptr, palette, "header", Mode::Color, std::vector<EventUiReplacer::Replace>{hidden, shown});
    EXPECT_EQ(replacer.Replaces().size(), 2u);
    EXPECT_EQ(image.Color(), Color::Rgba(0x2F6B8AFF));
    EXPECT_EQ(image.Sprite(), "frame");
}

}  // namespace
}  // namespace VisualHelper
