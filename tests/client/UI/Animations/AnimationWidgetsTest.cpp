// The small animation and sizing widgets, each stepped over a few frames of 0.1 s at time
// scale 2 (0.2 s of game time a frame): one row per widget and what it shows after each frame.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Assets/IconsManager.h"
#include "UI/Animations/AlphaAnimation.h"
#include "UI/Animations/MaterialScroll.h"
#include "UI/Animations/RandomRotation.h"
#include "UI/Animations/Rotate.h"
#include "UI/Animations/SpriteFade.h"
#include "UI/Icons/IconSetter.h"
#include "UI/Views/Elements/MeshLayer.h"
#include "UI/Views/Elements/PositionFollow.h"
#include "UI/Views/Elements/WallBackSizeHelper.h"
#include "View/Common/Fitter.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "engine/Time.h"
#include "log/EngineLog.h"
#include "random/ScriptedRandomSource.h"
#include "time/ManualMonotonicClock.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/RectTransform.h"
#include "ui/UiTestDriver.h"

namespace UI::Animations {
namespace {

using Platform::Ui::Curve;
using Platform::Ui::Image;
using Platform::Ui::RectTransform;

// One scene per row or test, so nothing carries over. The members depend on each other in the
// order given: application, driver, canvas.
struct World final {
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app, 0.1};
    RectTransform& canvas = ui.CreateCanvas();

    // Places the node directly under the canvas unless a parent is given.
    RectTransform& Node(const char* name, RectTransform* parent = nullptr) {
        return RectTransform::Create(name, parent ? parent : &canvas);
    }
};

// What a row reads after each frame, and what it does between frames (after frame n, 1-based).
struct Probe final {
    // Returns a single number, so a row that must also prove something unchanged returns -1 when
    // that has moved, a value that none of those rows expects. The functions hold references to
    // nodes, so a Probe must not outlive the World it was made in.
    std::function<float()> Read;
    std::function<void(int frame)> AfterFrame = [](int) {};
};

// A row describes a scene without holding one: Make builds it in the World passed in. The length
// of Expected is also the number of frames that are run.
struct Row final {
    const char* Name;
    std::function<Probe(World&)> Make;
    std::vector<float> Expected;  // one per frame
};

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows{
        {"Rotate turns 360 degrees a second of game time, kept within a turn",
         [](World& w) {
             // 360 degrees a second over 0.2 s is 72 a frame. The fifth frame reaches 360, which
             // is written as 0.
             auto& node = w.Node("Gear");
             node.Add<Rotate>();
             return Probe{[&node] { return node.Rotation(); }};
         },
         {72, 144, 216, 288, 0}},
        {"RandomRotation draws its speed each time it is enabled",
         [](World& w) {
             // The scripted source gives 180 for the first enabling and -180 for the second. At 36
             // degrees a frame the angle goes to 36 and 72; switching off and on after frame 2
             // draws the new speed but keeps the angle, so it comes back through 36 to 0.
             auto& node = w.Node("Coin");
             node.Add<RandomRotation>(std::make_shared<Platform::ScriptedRandomSource>(
                 std::initializer_list<double>{180.0, -180.0}));
             return Probe{[&node] { return node.Rotation(); },
                          [&node](int frame) {
                              if (frame != 2) return;
                              node.Owner().SetActive(false);
                              node.Owner().SetActive(true);
                          }};
         },
         {36, 72, 36, 0}},
        {"AlphaAnimation follows the fraction of the real clock, not game time",
         [](World& w) {
             // The clock starts at 0.25 s and moves 0.5 s after each frame, giving 0.25, 0.75,
             // 1.25 and 1.75, of which only the fraction counts. Game time moves 0.2 s a frame and
             // would give other values. The green channel is checked too, since only alpha may
             // change.
             auto clock = std::make_shared<Platform::ManualMonotonicClock>(Platform::TimeSpan::FromSeconds(0.25));
             auto& image = w.Node("Glow").Add<Image>().SetColor({1.0f, 0.5f, 0.0f, 1.0f});
             image.Owner().AddComponent<AlphaAnimation>(image, Curve::Between(0.0f, 1.0f), clock);
             return Probe{[&image] { return image.Color().G == 0.5f ? image.Alpha() : -1.0f; },
                          [clock](int) { clock->Advance(Platform::TimeSpan::FromSeconds(0.5)); }};
         },
         {0.25f, 0.75f, 0.25f, 0.75f}},
        {"SpriteFade runs its curve over the show time from alpha 0, then holds 1",
         [](World& w) {
             // The eased value is the square of the elapsed share: 0.2 / 0.9 is 0.2222, squared
             // 0.049383, and 0.8 / 0.9 squared is 0.790123. The fifth frame stands at 1.0 s, past
             // the 0.9 s of show time, so the value stops at 1.
             auto& image = w.Node("House").Add<Image>();
             auto& fade = image.Owner().AddComponent<SpriteFade>(
                 image, Curve::Between(0.0f, 1.0f, 1.0f, Platform::Ui::Ease::InQuad), 0.9f);
             fade.Show();
             return Probe{[&image] { return image.Alpha(); }};
         },
         {0.049383f, 0.197531f, 0.444444f, 0.790123f, 1.0f, 1.0f}},
        {"MaterialScroll moves its own image's offset from where it was, within [0, 1)",
         [](World& w) {
             // A speed of 2 moves the offset 0.4 a frame. It starts from the 0.1 already in the
             // material, not from 0: 0.5, 0.9, then 1.3, which wraps to 0.3.
             auto& image = w.Node("Water").Add<Image>();
             image.SetMaterialValue(MaterialScroll::OffsetXValue, 0.1f);
             image.Owner().AddComponent<MaterialScroll>(Platform::Ui::Vector2{2.0f, 0.0f});
             return Probe{[&image] { return image.MaterialValue(MaterialScroll::OffsetXValue); }};
         },
         {0.5f, 0.9f, 0.3f, 0.7f}},
        {"MaterialScroll scrolls the image it is given, backwards too",
         [](World& w) {
             // The component sits on another node, so the image has to be passed in. At -0.3 a
             // frame the offset goes below 0 at once and wraps upwards: -0.3 becomes 0.7, and
             // later -0.2 becomes 0.8.
             auto& image = w.Node("Clouds").Add<Image>();
             w.Node("Scroller").Add<MaterialScroll>(Platform::Ui::Vector2{0.0f, -1.5f}, &image);
             return Probe{[&image] { return image.MaterialValue(MaterialScroll::OffsetYValue); }};
         },
         {0.7f, 0.4f, 0.1f, 0.8f}},
        {"MeshLayer writes its layer's value when it starts",
         [](World& w) {
             // Layer 3 and order 7 differ, so a mix-up of the two would show. The second frame
             // checks that the value stays; the next row reads the order of the same kind of
             // set-up.
             auto& image = w.Node("Tree").Add<Image>();
             image.Owner().AddComponent<Views::Elements::MeshLayer>(image, Views::Elements::SortingLayer{"Front", 3}, 7);
             return Probe{[&image] { return image.MaterialValue(Views::Elements::MeshLayer::LayerValue); }};
         },
         {3, 3}},
        {"MeshLayer writes its order when it starts",
         [](World& w) {
             auto& image = w.Node("Tree").Add<Image>();
             image.Owner().AddComponent<Views::Elements::MeshLayer>(image, Views::Elements::SortingLayer{"Front", 3}, -7);
             return Probe{[&image] { return image.MaterialValue(Views::Elements::MeshLayer::OrderValue); }};
         },
         {-7, -7}},
        {"PositionFollow keeps to the target's world position as it moves",
         [](World& w) {
             // With the target 100 right of the centre at world X 640, the centre is at 540, so
             // moving the target to -200 gives 340. The follower hangs under a parent with another
             // anchor and offset, so copying the target's local position would not give these
             // numbers.
             auto& target = w.Node("Target").Pin({0.5f, 0.5f}, {100, 0}, {50, 50});
             auto& parent = w.Node("Elsewhere").Pin({0, 0}, {30, 30}, {10, 10});
             auto& follower = w.Node("Follower", &parent).Add<Views::Elements::PositionFollow>(target);
             return Probe{[&follower] { return follower.Node().WorldPosition().X; },
                          [&target](int frame) {
                              if (frame == 1) target.SetAnchoredPosition({-200, 0});
                          }};
         },
         {640, 340, 340}},
        {"WallBackSizeHelper repeats the texture once per 148.84 units of height",
         [](World& w) {
             // 297.68 / 148.84 is 2 repeats, and 74.42 / 148.84 is 0.5 after the resize. Only the
             // height of the texture rectangle may change; its offset and width must stay as set.
             auto& node = w.Node("Wall").Pin({0.5f, 0.5f}, {0, 0}, {500, 297.68f});
             auto& image = node.Add<Image>().SetUvRect({0.25f, 0.5f, 3.0f, 1.0f});
             node.Add<Views::Elements::WallBackSizeHelper>(image);
             return Probe{[&image] {
                              const auto uv = image.UvRect();
                              return uv.X == 0.25f && uv.Y == 0.5f && uv.Width == 3.0f ? uv.Height : -1.0f;
                          },
                          [&node](int frame) {
                              if (frame == 2) node.SetSizeDelta({500, 74.42f});
                          }};
         },
         {2.0f, 2.0f, 0.5f}},
        {"Fitter sizes the rectangle's height to its group's content as rows come",
         [](World& w) {
             // Two rows of 100 and one gap of 10 make 210; the third row, added after frame 2,
             // brings another 110, so 320. The width isn't fitted and must stay 100.
             auto& node = w.Node("Panel").Pin({0.5f, 0.5f}, {0, 0}, {100, 100});
             auto& group = node.Add<Platform::Ui::VerticalLayoutGroup>();
             group.SetSpacing(10);
             group.SetChildControlSize(Platform::Ui::Axis::Vertical, true);
             const auto addRow = [&node] { RectTransform::Create("Row", &node).Add<Platform::Ui::LayoutElement>().SetPreferredHeight(100); };
             addRow();
             addRow();
             node.Add<View::Common::Fitter>(node, true, false);
             return Probe{[&node] { return node.Size().X == 100.0f ? node.Size().Y : -1.0f; },
                          [addRow](int frame) {
                              if (frame == 2) addRow();
                          }};
         },
         {210, 210, 320}},
        {"Fitter sizes the rectangle's width to what it asks for",
         [](World& w) {
             // The element asks for 300 in height as well, but only the width is fitted here, so
             // the height must stay at 100.
             auto& node = w.Node("Panel").Pin({0.5f, 0.5f}, {0, 0}, {100, 100});
             auto& element = node.Add<Platform::Ui::LayoutElement>();
             element.SetPreferredHeight(300);
             element.SetPreferredWidth(250);
             node.Add<View::Common::Fitter>(node, false, true);
             return Probe{[&node] { return node.Size().Y == 100.0f ? node.Size().X : -1.0f; }};
         },
         {250, 250}},
    };
    return rows;
}

TEST(AnimationWidgetsTest, EachWidgetOverSteppedFrames) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.Name);
        World world;
        // The scale is set through a static call, so it is set again for each row once its World
        // exists. The tests below set none and count on 0.1 s a frame.
        Platform::Engine::Time::SetTimeScale(2.0);
        Probe probe = row.Make(world);
        // The value is read before AfterFrame runs, so a change made after frame n first shows in
        // the reading of frame n + 1.
        for (std::size_t frame = 0; frame < row.Expected.size(); ++frame) {
            world.ui.Frame();
            // The tolerance covers rounding in the six-digit values above and in the summed float
            // steps.
            EXPECT_NEAR(probe.Read(), row.Expected[frame], 1e-4) << "after frame " << frame + 1;
            probe.AfterFrame(static_cast<int>(frame) + 1);
        }
    }
}

TEST(AnimationWidgetsTest, SpriteFadeShownWhileInactiveFadesOnceActiveAndShowStartsOver) {
    World world;
    auto& image = world.Node("House").Add<Image>();
    auto& fade = image.Owner().AddComponent<SpriteFade>(image, Curve::Between(0.0f, 1.0f), 1.0f);
    image.Owner().SetActive(false);
    fade.Show();
    // Time spent inactive must not count. Alpha is set to 0 by Show and stays there; had these
    // three frames counted, the later reading would be 0.6 and not 0.3.
    world.ui.Frames(3);
    EXPECT_EQ(image.Alpha(), 0.0f);
    image.Owner().SetActive(true);
    world.ui.Frames(3);
    EXPECT_NEAR(image.Alpha(), 0.3f, 1e-5);
    // Starting over takes effect inside the call: alpha is 0 before another frame has run.
    fade.Show();
    EXPECT_EQ(image.Alpha(), 0.0f);
    // The fade lasts ten frames of 0.1 s. One more makes sure of the end even if the summed steps
    // fall just short of 1.0.
    world.ui.Frames(11);
    EXPECT_EQ(image.Alpha(), 1.0f);
    EXPECT_FALSE(fade.IsFading());
}

TEST(AnimationWidgetsTest, IconSetterLogsTheIconManagersStartUntilItIsDestroyed) {
    World world;
    Platform::ScopedEngineLogCapture log;
    auto& image = world.Node("Icon").Add<Image>();
    auto& setter = image.Owner().AddComponent<Icons::IconSetter>(image, TypedEntities::ItemId("wood"));
    // Raised by hand in place of the icon manager's own start. The setter's whole response is one
    // log line at error level; the image gets no sprite from it.
    Game::Assets::IconsManager::Init().Raise();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Level, Platform::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].Text, "ICON INIT");
    EXPECT_EQ(image.Sprite(), "");

    // Only the component is destroyed, and the image stays. After a frame for the removal the
    // event is raised again, and the line count of 1 shows that the subscription went with the
    // setter.
    setter.Destroy();
    world.ui.Frame();
    Game::Assets::IconsManager::Init().Raise();
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace UI::Animations
