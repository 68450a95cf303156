/*
 * Checks that a grayscale state reaches the image's material: at once while the object is active,
 * on enabling if it was set while inactive, and again each frame if the material value was changed
 * elsewhere.
 */
#include "UI/Views/Elements/GrayscaledImage.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/GameObject.h"

namespace UI::Views::Elements {
namespace {

class GrayscaledImageTest : public Testing::WidgetFixture {
protected:
    Platform::Ui::RectTransform& node = Node("Portrait");
    Platform::Ui::Image& image = node.Add<Platform::Ui::Image>("angler");
    GrayscaledImage& gray = node.Owner().AddComponent<GrayscaledImage>(image);
};

TEST_F(GrayscaledImageTest, AStateSetWhileInactiveIsAppliedOnEnableAndKeptEachFrame) {
    gray.SetGrayscale(true);
    EXPECT_EQ(image.MaterialValue("_Grayscale"), 1.0f);

    node.Owner().SetActive(false);
    // The state is remembered here but not written, so the material keeps 1 until the object is
    // enabled.
    gray.SetGrayscale(false);
    EXPECT_EQ(image.MaterialValue("_Grayscale"), 1.0f);  // not written while inactive
    node.Owner().SetActive(true);
    EXPECT_EQ(image.MaterialValue("_Grayscale"), 0.0f);

    gray.SetGrayscale(true);
    image.SetMaterialValue("_Grayscale", 0.0f);  // something else writes the value
    ui.Frame();
    EXPECT_EQ(image.MaterialValue("_Grayscale"), 1.0f);
}

}  // namespace
}  // namespace UI::Views::Elements
