// The bottom bar's tabs, the event list's rows and the on/off switch drawn through the SDL host
// with the shipped icon table and English texts.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UI/Views/CustomToggle.h"
#include "UI/Views/EventListItem.h"
#include "UI/Views/FooterPanelElement.h"
#include "rx/ReactiveProperty.h"
#include "support/ShotScene.h"

namespace UI::Views {
namespace {

using App::Testing::Count;
using App::Testing::Light;
using App::Testing::Near;
using App::Testing::ShotScene;
using Platform::Rx::IReadOnlyReactiveProperty;
using Platform::Rx::ReactiveProperty;
using TypedEntities::TimeStamp;

// Model behind one tab view. The test writes the reactive fields and the view reads them through
// the interface's const getters. Locked message, hint and bottom text all return the same Text
// property, so one Set changes all three.
struct Tab final : IFooterElementData {
    const IReadOnlyReactiveProperty<int>& NotificationsCounter() const override { return Count; }
    const IReadOnlyReactiveProperty<std::string>& LockedMessage() const override { return Text; }
    const IReadOnlyReactiveProperty<std::string>& HintMessage() const override { return Text; }
    const IReadOnlyReactiveProperty<std::optional<TimeStamp>>& ExpirationTime() const override { return Expiration; }
    const IReadOnlyReactiveProperty<bool>& IsSelected() const override { return Selected; }
    const IReadOnlyReactiveProperty<bool>& IsLocked() const override { return Locked; }
    const IReadOnlyReactiveProperty<std::string>& BottomText() const override { return Text; }
    void Click() override {}

    ReactiveProperty<int> Count{0};
    // Starts as an empty optional, meaning no countdown; the test sets it only for looks that have
    // a Timer.
    ReactiveProperty<std::optional<TimeStamp>> Expiration{std::optional<TimeStamp>()};
    ReactiveProperty<bool> Selected{false};
    ReactiveProperty<bool> Locked{false};
    ReactiveProperty<std::string> Text{std::string()};
};

TEST(FooterPanelElementTest, Screenshot) {
    ShotScene scene;
    // Six tabs along the bottom: selected with a badge, a countdown, a text, locked with a
    // countdown, locked with a text, plain.
    struct Look {
        // Passed to Build when the view is made, while the other fields travel through the Tab
        // model.
        const char* Icon;
        bool Selected, Locked;
        int Count;
        const char* Text;
        std::optional<double> Timer;
    };
    const Look looks[] = {{"apple_tree", true, false, 3, "", std::nullopt},  {"icon-cards", false, false, 0, "", 3600.0},
                          {"chest-common", false, false, 12, "Enter", 90.0}, {"hardcurrency", false, true, 4, "", 60.0},
                          {"king", false, true, 0, "Exit", std::nullopt},    {"softcurrency", false, false, 0, "", std::nullopt}};
    // Keeps a reference to each model until the test ends, so the properties outlive the capture
    // whatever the views hold.
    std::vector<std::shared_ptr<Tab>> tabs;
    for (int i = 0; i < 6; ++i) {
        auto& root = Platform::Ui::RectTransform::Create("Tab" + std::to_string(i), &scene.canvas);
        auto& view = FooterPanelElement::Build(root, looks[i].Icon);
        // Six slots of 180 units fill the 1080 width, so tab i starts at x = 180 * i. The pixel
        // probes below rely on this same step.
        scene.At(root, {180.0f * static_cast<float>(i), 1720.0f});
        auto tab = std::make_shared<Tab>();
        // The model gets its values before Init, so the view's first read already finds the final
        // state.
        tab->Selected.Set(looks[i].Selected);
        tab->Locked.Set(looks[i].Locked);
        tab->Count.Set(looks[i].Count);
        tab->Text.Set(looks[i].Text);
        if (looks[i].Timer) tab->Expiration.Set(TimeStamp(*looks[i].Timer));
        view.Init(tab);
        tabs.push_back(tab);
    }
    scene.shot.Frames(20);  // the selection animation ends
    const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / "footer-tabs.png");
    // An ASSERT leaves the test here on failure, so no pixel is read from a picture that did not
    // load.
    ASSERT_TRUE(picture->IsLoaded());

    // Backgrounds: the selected tab lighter than the others.
    EXPECT_TRUE(Near(picture->At(10, 1730), 0x3F4A5E, 8)) << std::hex << picture->At(10, 1730);
    // x 190 is 10 pixels inside tab 1, the same inset as the probe of tab 0 at x 10.
    EXPECT_TRUE(Near(picture->At(190, 1730), 0x2A2F3A, 8)) << std::hex << picture->At(190, 1730);
    // Counts light pixels in the tab's bottom strip, inset by 10 on both sides of the 180 slot.
    // For tab 2 that is x 370 to 529 and y 1856 to 1909.
    const auto bottomText = [&](int i) { return Count(*picture, 180 * i + 10, 1920 - 64, 160, 54, Light); };
    // Counts the countdown's colour in the same strip: strong red and green with blue below 0x90.
    // White text fails the blue limit, so a caption is not mistaken for a countdown.
    const auto yellow = [&](int i) {
        return Count(*picture, 180 * i + 10, 1920 - 64, 160, 54, [](std::uint32_t p) {
            return ((p >> 16) & 0xFF) > 0xD0 && ((p >> 8) & 0xFF) > 0xB0 && (p & 0xFF) < 0x90;
        });
    };
    // Neither count can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(bottomText(0) + yellow(0), 0);  // no text, no countdown
    EXPECT_GT(yellow(1), 100);                 // "1h 0m"
    EXPECT_GT(bottomText(2), 100);             // "Enter", not the countdown
    // Tab 2 has a 90 s timer as well as a text, so this proves that the text takes the countdown's
    // place.
    EXPECT_EQ(yellow(2), 0);
    EXPECT_EQ(bottomText(3) + yellow(3), 0);   // locked: neither
    EXPECT_EQ(bottomText(4) + yellow(4), 0);
    // Badges (red) on the first and third tabs only; the locked one hides its badge.
    const auto red = [&](int i) {
        // The square starts 116 into the slot and 8 below the tab's top, and ends 8 short of the
        // slot's right edge (116 + 56 = 172).
        return Count(*picture, 180 * i + 116, 1728, 56, 56, [](std::uint32_t p) { return Near(p, 0xE0533D, 10); });
    };
    EXPECT_GT(red(0), 300);
    EXPECT_GT(red(2), 300);
    // Tab 3 has a count of 4, so the missing red comes from the lock and not from an empty
    // counter.
    EXPECT_EQ(red(3), 0);
}

// Model behind one list row, filled by the test before Init. Its texts and flags are reactive.
struct Row final : IEventListItemData {
    const IReadOnlyReactiveProperty<std::string>& Header() const override { return Place; }
    const IReadOnlyReactiveProperty<std::string>& RankName() const override { return Name; }
    const IReadOnlyReactiveProperty<std::string>& RankSubText() const override { return SubText; }
    const IReadOnlyReactiveProperty<bool>& ShowSubText() const override { return ShowSub; }
    const IReadOnlyReactiveProperty<bool>& IsActive() const override { return Active; }
    const Sprite& RewardIcon() const override { return Icon; }
    const IReadOnlyReactiveProperty<std::string>& RewardText() const override { return Reward; }

    ReactiveProperty<std::string> Place{std::string()};
    ReactiveProperty<std::string> Name{std::string()};
    ReactiveProperty<std::string> SubText{std::string()};
    ReactiveProperty<bool> ShowSub{true};
    ReactiveProperty<bool> Active{true};
    // A plain value without change notification, unlike the other fields, so it has to be set
    // before the view is initialised.
    Sprite Icon;
    ReactiveProperty<std::string> Reward{std::string()};
};

TEST(EventListItemTest, Screenshot) {
    ShotScene scene;
    struct Look {
        const char* Place;
        const char* Name;
        const char* Sub;
        bool Active;
        std::optional<std::string> Icon;
        const char* Reward;
    };
    const Look looks[] = {{"#1", "Lantern Keepers", "4,250 tokens", true, "chest-common", "x3"},
                          {"#2", "Reed Cutters", "", true, "hardcurrency", "250"},
                          {"#3", "Millers of the Ford", "1,020 tokens", false, "softcurrency", "1.50 M"},
                          {"#12", "Night Owls", "80 tokens", true, std::nullopt, ""}};
    std::vector<std::shared_ptr<Row>> rows;
    for (int i = 0; i < 4; ++i) {
        auto& root = Platform::Ui::RectTransform::Create("Row" + std::to_string(i), &scene.canvas);
        auto& view = EventListItem::Build(root);
        scene.At(root, {40.0f, 200.0f + 150.0f * static_cast<float>(i)});
        auto row = std::make_shared<Row>();
        row->Place.Set(looks[i].Place);
        row->Name.Set(looks[i].Name);
        row->SubText.Set(looks[i].Sub);
        // Tests the first character, so an empty string hides the sub text: false for "Reed
        // Cutters", true for the other three. Sub must not be null.
        row->ShowSub.Set(*looks[i].Sub != '\0');
        row->Active.Set(looks[i].Active);
        row->Icon = looks[i].Icon;
        row->Reward.Set(looks[i].Reward);
        view.Init(row);
        rows.push_back(row);
    }
    scene.shot.Frames(3);
    const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / "event-rows.png");
    ASSERT_TRUE(picture->IsLoaded());

    for (int i = 0; i < 4; ++i) {
        const int top = 200 + 150 * i;
        // The area of the rank name, from 14 below the row's top: for row 3, whose top is 650, y
        // 664 to 717.
        const int name = Count(*picture, 180, top + 14, 400, 54, Light);
        // The darkened row's texts are dimmed below the light threshold.
        if (looks[i].Active) {
            EXPECT_GT(name, 200) << "name of row " << i;
        } else {
            EXPECT_EQ(name, 0) << "name of row " << i;
        }
    }
    // The row without a reward icon leaves its place as the row's background.
    EXPECT_EQ(Count(*picture, 40 + 740, 650 + 25, 80, 80, [](std::uint32_t p) { return !Near(p, 0x2A2F3A, 10); }), 0);
    // The same square in row 0, which has an icon, must differ from the background. This shows
    // that the probe lies where icons are drawn, so the zero above is meaningful.
    EXPECT_GT(Count(*picture, 40 + 740, 200 + 25, 80, 80, [](std::uint32_t p) { return !Near(p, 0x2A2F3A, 10); }), 500);
}

TEST(CustomToggleTest, Screenshot) {
    ShotScene scene;
    std::vector<CustomToggle*> toggles;
    for (int i = 0; i < 2; ++i) {
        auto& root = Platform::Ui::RectTransform::Create("Switch" + std::to_string(i), &scene.canvas);
        auto& toggle = CustomToggle::Build(root);
        scene.At(root, {100.0f, 200.0f + 150.0f * static_cast<float>(i)});
        // Switch 0 is on and switch 1, placed 150 lower, is off.
        toggle.SetState(i == 0);
        toggles.push_back(&toggle);
    }
    scene.shot.Frames(20);
    const auto picture = scene.shot.Capture(App::Testing::Screenshot::Folder() / "switches.png");
    ASSERT_TRUE(picture->IsLoaded());

    // On: green track, the handle at the right end. Off: grey track, the handle at the left.
    EXPECT_TRUE(Near(picture->At(140, 245), 0x4CAF50, 8)) << std::hex << picture->At(140, 245);
    // The handle probes sit at x 258 (on) and 142 (off), and each track probe lies within 2 pixels
    // of the other switch's handle probe. A handle at the wrong end therefore fails both checks of
    // its switch.
    EXPECT_TRUE(Near(picture->At(258, 245), 0xFFFFFF, 8)) << std::hex << picture->At(258, 245);
    EXPECT_TRUE(Near(picture->At(260, 395), 0x6B6F7A, 8)) << std::hex << picture->At(260, 395);
    EXPECT_TRUE(Near(picture->At(142, 395), 0xFFFFFF, 8)) << std::hex << picture->At(142, 395);
}

}  // namespace
}  // namespace UI::Views
