// The developer's screenshot command through the SDL renderer's capture.

#include <gtest/gtest.h>

#include "Debug/Screenshot.h"
#include "engine/GameObject.h"
#include "support/ShotScene.h"
#include "ui/Builders.h"
#include "ui/Image.h"

namespace Debug {
namespace {

using App::Testing::Near;

// The square is centred on a 1080 by 1920 canvas and is 400 units wide and high, so it covers x
// 340 to 740 and y 760 to 1160. The probe at (540, 960) falls inside it and the one at (100, 100)
// on the background.
TEST(ScreenshotTest, Screenshot) {
    App::Testing::ShotScene scene;
    const auto folder = App::Testing::Screenshot::Folder();
    std::filesystem::create_directories(folder);
    auto& square = Platform::Ui::Child("Square", scene.canvas).Pin({0.5f, 0.5f}, {0, 0}, {400, 400});
    square.Add<Platform::Ui::Image>().SetColor(Platform::Ui::Color::Rgba(0xC04030FF));
    auto& shot = scene.canvas.Owner().AddComponent<Screenshot>("debug-view", folder);
    // With a picture left in place, the load check below could pass although the command had
    // written nothing.
    std::filesystem::remove(folder / "Screenshot-1080x1920-debug-view.png");  // from an earlier run
    scene.shot.Frames(5);
    const auto file = shot.SaveScreenshot();
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(*file, folder / "Screenshot-1080x1920-debug-view.png");
    scene.shot.Frames(1);
    const RenderSdl::Testing::Picture picture(*file);
    ASSERT_TRUE(picture.IsLoaded());
    EXPECT_EQ(picture.Width(), 1080);
    // The colour was set with alpha in its lowest byte, while the picture's pixels are compared as
    // plain RGB.
    EXPECT_TRUE(Near(picture.At(540, 960), 0xC04030, 8)) << std::hex << picture.At(540, 960);
    EXPECT_TRUE(Near(picture.At(100, 100), App::Testing::Background, 8)) << std::hex << picture.At(100, 100);
}

}  // namespace
}  // namespace Debug
