/*
 * Plays short intros of video clips in a simulated scene and checks which clip sits on which
 * player, when a waiting clip lets go and what remains at the end. A test hands its clips and
 * players to Start, then moves time on with Seconds and touches the screen with Tap. Time passes
 * through simulated frames, so an expectation must come after the frames that bring it about. The
 * end shows in the game's screens being active again, in the Intro object being gone and in the
 * stored watched key.
 */
#include "UI/Intro/IntroSwitcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "log/EngineLog.h"
#include "services/FakeKeyValueStore.h"
#include "support/ScreenTestWorld.h"
#include "ui/Builders.h"

namespace UI::Intro {
namespace {

using Platform::Engine::VideoClip;
using Platform::Engine::VideoPlayer;

// The game's screens, two players and an overlay with a full-screen button. Frames are 0.1 s.
class IntroSwitcherTest : public testing::Test {
protected:
    IntroSwitcherTest() {
        for (const char* name : {"PlayerA", "PlayerB"})
            players.push_back(&Platform::Ui::Child(name, canvas).Owner().AddComponent<VideoPlayer>());
        overlay = &Platform::Ui::Child("Overlay", canvas).Stretch().Owner();
        // Off from the start, so an overlay found active later was switched on by the switcher.
        overlay->SetActive(false);
        button = &Platform::Ui::TextButton("Skip", canvas, {}, "Skip");
        button->Node().Pin({0.5f, 0.2f}, {0, 0}, {300, 120});
    }

    // Runs one frame before returning, so the first clip is already playing when the caller looks.
    // The object's name must stay "Intro" because Gone searches for it. The tests use the returned
    // reference only before the intro has ended.
    IntroSwitcher& Start(std::vector<IntroSwitcher::IntroItem> items, std::vector<VideoPlayer*> used) {
        auto& switcher = Platform::Ui::Child("Intro", canvas).Owner().AddComponent<IntroSwitcher>(IntroSwitcher::Parts{std::move(items), std::move(used), &target}, store);
        world.ui.Frame();
        return switcher;
    }
    bool ScreensShown() const { return world.manager->Owner().ActiveSelf(); }
    bool Gone() const { return world.ui.Find("Intro") == nullptr; }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.6 s gives 6.5, cut to 6 frames,
    // even if the product falls a hair short of 6.
    void Seconds(double seconds) { world.ui.Frames(static_cast<int>(seconds * 10 + 0.5)); }
    void Tap() { world.ui.TapAt({540.0f, 1500.0f}); }

    Support::ScreenTestWorld world;
    Platform::Ui::RectTransform& canvas = world.ui.CreateCanvas("IntroCanvas", 5);
    Platform::Engine::RenderTexture target{"intro"};
    std::vector<VideoPlayer*> players;
    Platform::Engine::GameObject* overlay = nullptr;
    Platform::Ui::Button* button = nullptr;
    std::shared_ptr<Platform::Services::FakeKeyValueStore> store = std::make_shared<Platform::Services::FakeKeyValueStore>();
};

TEST_F(IntroSwitcherTest, ClipsPlayInTurnPreparedAheadAndWaitForTapsOrTheButton) {
    Platform::ScopedEngineLogCapture log;
    auto& switcher = Start({{VideoClip{"logo", 1.0}, false, nullptr, nullptr, {}, "", false},
                            {VideoClip{"story", 1.0}, true, overlay, nullptr, {"page 1", "page 2"}, "", true},
                            {VideoClip{"title", 2.0}, true, nullptr, button, {}, "", false}},
                           players);
    EXPECT_FALSE(ScreensShown());
    EXPECT_TRUE(players[0]->IsPlaying());
    EXPECT_EQ(players[0]->TargetTexture(), &target);
    EXPECT_EQ(players[1]->Clip()->Name, "story") << "the next clip is prepared on the next player";
    EXPECT_TRUE(players[1]->IsPrepared());
    EXPECT_TRUE(players[1]->IsLooping());
    // The target texture belongs to the playing clip; a player that is merely prepared has none
    // yet.
    EXPECT_EQ(players[1]->TargetTexture(), nullptr);
    EXPECT_TRUE(log.Contains("PlayItem logo"));

    Seconds(1.0);
    EXPECT_TRUE(log.Contains("Loop point reached at logo"));
    EXPECT_FALSE(players[0]->IsPlaying());
    EXPECT_TRUE(players[1]->IsPlaying());
    EXPECT_EQ(switcher.VideoIndex(), 1U);
    EXPECT_TRUE(overlay->ActiveSelf());
    // With two players the clips alternate: logo on the first, story on the second, and title goes
    // back to the first as soon as logo has ended.
    EXPECT_EQ(players[0]->Clip()->Name, "title");

    Seconds(3.0);  // a waiting clip loops on
    EXPECT_EQ(switcher.VideoIndex(), 1U);
    // Two pages take two taps: this one moves the index from 0 to 1, and the clip goes on waiting.
    Tap();
    EXPECT_EQ(switcher.LocaleIndex(), 1U);
    EXPECT_TRUE(switcher.WaitClick());
    Tap();  // the tap after the last page releases it
    EXPECT_FALSE(switcher.WaitClick());
    EXPECT_FALSE(overlay->ActiveSelf());
    Seconds(1.0);  // it moves on at its next loop point
    EXPECT_EQ(switcher.VideoIndex(), 2U);
    EXPECT_TRUE(players[0]->IsPlaying());

    // Title lasts 2 s, so 5 s runs past two of its loop points without ending the intro.
    Seconds(5.0);
    EXPECT_FALSE(Gone()) << "held until its button";
    world.ui.Tap("Skip");
    world.ui.Frame();
    EXPECT_TRUE(ScreensShown());
    EXPECT_TRUE(Gone());
    EXPECT_EQ(store->GetInt(IntroSwitcher::WatchedKey, 0), 1);
}

TEST_F(IntroSwitcherTest, WithOnePlayerTheNextClipFollowsOnThatPlayer) {
    auto& switcher = Start({{VideoClip{"logo", 0.5}, false, nullptr, nullptr, {}, "", false},
                            {VideoClip{"story", 0.5}, true, overlay, nullptr, {}, "", false}},
                           {players[0]});
    EXPECT_EQ(players[0]->Clip()->Name, "logo") << "not replaced by the next clip";
    Seconds(0.5);
    EXPECT_EQ(switcher.VideoIndex(), 1U);
    EXPECT_EQ(players[0]->Clip()->Name, "story");
    EXPECT_TRUE(players[0]->IsPlaying());
    Tap();  // no pages: one tap releases it
    // One frame more than the clip's 0.5 s, so its loop point is certainly passed.
    Seconds(0.6);
    EXPECT_TRUE(Gone());
    EXPECT_EQ(store->GetInt(IntroSwitcher::WatchedKey, 0), 1);
}

TEST_F(IntroSwitcherTest, WithoutItemsOrPlayersTheScreensComeBackAndNothingIsStored) {
    // Both rounds share one fixture. The second can create another "Intro" because the first is
    // gone by then.
    for (const bool items : {false, true}) {
        SCOPED_TRACE(items ? "no players" : "no items");
        std::vector<IntroSwitcher::IntroItem> list;
        if (items) list.push_back({VideoClip{"logo", 1.0}, false, nullptr, nullptr, {}, "", false});
        Start(std::move(list), items ? std::vector<VideoPlayer*>{} : players);
        world.ui.Frame();
        EXPECT_TRUE(ScreensShown());
        EXPECT_TRUE(Gone());
        // Asks for the key itself, since reading it with a default of 0 could not tell a missing
        // entry from a stored 0.
        EXPECT_FALSE(store->HasKey(IntroSwitcher::WatchedKey));
    }
}

}  // namespace
}  // namespace UI::Intro
