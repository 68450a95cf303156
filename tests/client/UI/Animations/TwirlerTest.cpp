/*
 * Runs twirls through the UI manager and follows the material's power value, the image's active
 * state and the order of the callbacks. A twirl rises to full power, falls back to zero, runs its
 * callbacks and then hides the image, unless a callback has started another twirl.
 */
#include "UI/Animations/Twirler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "log/EngineLog.h"
#include "support/UiRootFixture.h"

namespace UI::Animations {
namespace {

class TwirlerTest : public Support::UiRootFixture {
protected:
    Platform::Ui::Image& Image() { return *ui.Get("UIRoot/Twirl").Owner().GetComponent<Platform::Ui::Image>(); }
    bool Shown() { return ui.IsActive("UIRoot/Twirl"); }
    float Power() { return Image().MaterialValue(Twirler::PowerValue); }
    std::vector<std::string> calls;
};

TEST_F(TwirlerTest, ATwirlGoesOutAndBackThenCallsBackBeforeItHides) {
    manager->Twirl([this] { calls.push_back(Shown() ? "called while shown" : "called hidden"); });
    EXPECT_TRUE(Shown());
    ui.Frames(4);  // 0.3 s out
    EXPECT_NEAR(Power(), UI::Core::UIRootStyle::TwirlPower, 0.01f);
    ui.Frames(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Shown());
    ui.Frames(2);  // and 0.3 s back
    EXPECT_EQ(calls, (std::vector<std::string>{"called while shown"}));
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Power(), 0.0f);
}

TEST_F(TwirlerTest, ATwirlAskedForWhileOneRunsAddsItsCallbackToIt) {
    manager->Twirl([this] { calls.push_back("first"); });
    ui.Frames(3);
    manager->Twirl([this] { calls.push_back("second"); });
    manager->Twirl([] { throw std::runtime_error("broken dialog"); });
    manager->Twirl([this] { calls.push_back("third"); });
    // Three frames before and five here make the eight of a single twirl, so the added callbacks
    // neither restart nor lengthen it. The one that throws is logged and must not keep the third
    // from running.
    Platform::ScopedEngineLogCapture log;
    ui.Frames(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_TRUE(log.Contains("broken dialog"));
    EXPECT_FALSE(Shown());
    ui.Frames(10);
    EXPECT_EQ(calls.size(), 3u);  // each once
}

TEST_F(TwirlerTest, ACallbackMayStartTheNextTwirl) {
    manager->Twirl([this] {
        calls.push_back("first");
        manager->Twirl([this] { calls.push_back("second"); });
    });
    // The callback asks for a new twirl while the first is ending. The image has to stay shown
    // then, or the second twirl would run hidden; its callback is due a further eight frames
    // later.
    ui.Frames(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(Shown());
    ui.Frames(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace UI::Animations
