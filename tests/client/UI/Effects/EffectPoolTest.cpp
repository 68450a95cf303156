/*
 * Exercises the pool that plays number effects and particle bursts on UI nodes: playing moves an
 * effect under its owner, and its end moves it back to the pool. The fixture starts a prewarmed
 * pool with scripted random draws; the tests then play effects, advance frames and compare the
 * idle and created counts. They also cover owners that hide or are destroyed, a pool that is
 * inactive or gone, and the application's shutdown.
 */
#include "UI/Effects/EffectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UI/Effects/EffectTemplates.h"
#include "UI/Text/Formatter.h"
#include "UI/Views/Elements/WidgetFixture.h"
#include "engine/GameObject.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "random/ScriptedRandomSource.h"

namespace UI::Effects {
namespace {

using Platform::Ui::RectTransform;
using Style = EffectStyle;

class EffectPoolTest : public UI::Views::Elements::Testing::WidgetFixture {
protected:
    EffectPoolTest() {
        pool = &Node("Effects").Add<EffectPool>(EffectTemplates::Default(), random);
        ui.Frame();  // the pool starts and prewarms
    }

    // The effects of type T on the owner's children (effects sit directly under their owner).
    template <typename T>
    std::vector<T*> Under(RectTransform& owner) {
        std::vector<T*> found;
        // Looks at direct children only and includes inactive ones, so an effect that has ended
        // but not yet gone back to the pool is still found.
        for (std::size_t i = 0; i < owner.Owner().ChildCount(); ++i)
            if (T* effect = owner.Owner().Child(i).GetComponent<T>()) found.push_back(effect);
        return found;
    }
    template <typename T>
    int ActiveUnder(RectTransform& owner) {
        int count = 0;
        // Leaves out effects that are still under the owner but already switched off, which lets a
        // test see a burst end before it returns.
        for (T* effect : Under<T>(owner)) count += effect->Owner().ActiveInHierarchy() ? 1 : 0;
        return count;
    }

    // Both static calls skip the effect with the one missing-pool warning.
    void ExpectSkipped(RectTransform& owner) {
        Platform::ScopedEngineLogCapture log;
        EffectPool::PlayNumbers(5, false, owner);
        EffectPool::PlayShield(ShieldEffectType::Add, owner);
        // Two skipped calls must give one line, so the second call has to stay silent.
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("No effect pool is running"));
        EXPECT_EQ(owner.Owner().ChildCount(), 0u);
    }

    // Initialised before the constructor body runs, which hands it to the pool. The tests keep
    // this shared handle to push one draw for each number they play.
    std::shared_ptr<Platform::ScriptedRandomSource> random = std::make_shared<Platform::ScriptedRandomSource>();
    // Points at the component on the "Effects" node; a test that destroys that node must not use
    // it afterwards.
    EffectPool* pool = nullptr;
};

TEST_F(EffectPoolTest, ACritGainAndALossShowTheirNumbersAndBurstsThenReturnToThePool) {
    auto& gain = Node("Gain");
    auto& loss = Node("Loss");
    Node("Label", &gain);
    // One draw for each of the two numbers; tests that play only bursts push none.
    random->Push({0.5, 0.5});
    EffectPool::PlayNumbers(1500, true, gain);
    EffectPool::PlayShield(ShieldEffectType::Crit, gain);
    EffectPool::PlayNumbers(-20, false, loss);
    EffectPool::PlayShield(ShieldEffectType::Remove, loss);

    struct Case {
        RectTransform* Owner;
        const char* Text;
        Platform::Ui::Color Color;
    };
    // The effect puts the plus sign in front of a gain, while a loss shows the formatter's text
    // for -20 unchanged. Both strings are named locals because the cases keep only their c_str()
    // pointers.
    const std::string gainText = "+" + UI::Text::Formatter::Format(1500, 4);
    const std::string lossText = UI::Text::Formatter::Format(-20, 4);
    for (const Case& test : {Case{&gain, gainText.c_str(), Style::CritColor}, Case{&loss, lossText.c_str(), Style::RemoveColor}}) {
        auto numbers = Under<NumbersEffect>(*test.Owner);
        ASSERT_EQ(numbers.size(), 1u);
        EXPECT_EQ(numbers[0]->Label()->String(), test.Text);
        EXPECT_EQ(numbers[0]->Label()->Color(), test.Color);
        auto shields = Under<ShieldEffect>(*test.Owner);
        ASSERT_EQ(shields.size(), 1u);
        // Each number was played before its burst, and Gain also has a Label child, so index 0
        // proves that the burst is inserted first and not appended.
        EXPECT_EQ(&shields[0]->Owner(), &test.Owner->Owner().Child(0)) << "drawn behind the owner's children";
        auto* particles = shields[0]->Owner().GetComponent<Platform::Ui::ParticleEmitter>();
        EXPECT_EQ(particles->Settings().StartColor, test.Color);
        EXPECT_TRUE(particles->IsPlaying());
    }
    // 50 prewarmed less the two numbers now playing.
    EXPECT_EQ(pool->Numbers()->IdleCount(), 48u);
    ui.Frames(10);  // 1 s: longer than either effect
    EXPECT_TRUE(Under<NumbersEffect>(gain).empty());
    EXPECT_TRUE(Under<ShieldEffect>(loss).empty());
    EXPECT_EQ(pool->Numbers()->IdleCount(), 50u);
    EXPECT_EQ(pool->Shields()->IdleCount(), 50u);
    EXPECT_EQ(pool->Numbers()->CreatedCount(), 50u);
}

TEST_F(EffectPoolTest, ATypeOutsideTheEnumerationFailsWithoutTakingAnEffect) {
    auto& owner = Node("Owner");
    EXPECT_THROW(EffectPool::PlayShield(static_cast<ShieldEffectType>(4), owner), Platform::ArgumentOutOfRangeError);
    try {
        pool->ShowShield(static_cast<ShieldEffectType>(-1), owner);
    } catch (const Platform::ArgumentOutOfRangeError& error) {
        EXPECT_NE(std::string(error.what()).find("type"), std::string::npos);
    }
    // The type has to be checked before a burst leaves the pool; otherwise the failed call would
    // lower this count or leave a child under the owner.
    EXPECT_EQ(pool->Shields()->IdleCount(), 50u);
    EXPECT_TRUE(Under<ShieldEffect>(owner).empty());
}

TEST_F(EffectPoolTest, ABurstWhoseOwnerHidesReturnsAtOnceAndItsOldTimerLeavesItsNextPlayAlone) {
    auto& hidden = Node("Hidden");
    EffectPool::PlayShield(ShieldEffectType::Add, hidden);
    ShieldEffect* first = Under<ShieldEffect>(hidden).front();
    hidden.Owner().SetActive(false);
    // This frame also puts the first play's timer ahead of the plays started below.
    ui.Frame();
    EXPECT_EQ(pool->Shields()->IdleCount(), 50u);
    EXPECT_EQ(first->Owner().Parent(), &pool->Owner());

    // Fifty plays later the same burst is playing again; the first play's timer expires first.
    auto& other = Node("Other");
    // Fifty plays empty the pool of 50, so the first burst is among them whatever order the pool
    // hands them out in.
    for (int i = 0; i < 50; ++i) EffectPool::PlayShield(ShieldEffectType::Science, other);
    EXPECT_EQ(first->Owner().Parent(), &other.Owner());
    while (ActiveUnder<ShieldEffect>(other) == 50) ui.Frame();
    // The loop above stops at the first frame in which a burst has ended. All fifty started
    // together, so the count must drop from 50 straight to 0; the old timer ending the reused
    // burst early would leave 49 here.
    EXPECT_EQ(ActiveUnder<ShieldEffect>(other), 0) << "every burst ends with its own play";
    ui.Frame();
    EXPECT_EQ(pool->Shields()->IdleCount(), 50u);
}

TEST_F(EffectPoolTest, TwoNumbersDrawTheirOwnBlendAndFiftyOneMakeOneMore) {
    auto& owner = Node("Owner");
    // The two extremes go to the first two numbers, "+1" and "+2"; with the 49 middle draws below
    // that makes 51, one for each play.
    random->Push({0.0, 1.0});
    for (int i = 0; i < 49; ++i) random->Push({0.5});
    // Each number gets its own text, so the loop below can find the first two by label.
    for (int i = 0; i < 51; ++i) EffectPool::PlayNumbers(i + 1, false, owner);
    EXPECT_EQ(pool->Numbers()->CreatedCount(), 51u);
    ui.Frames(3);
    auto numbers = Under<NumbersEffect>(owner);
    ASSERT_EQ(numbers.size(), 51u);
    // Zero fails both strict comparisons below, so a label that is not found fails the test too.
    float left = 0, right = 0;
    for (NumbersEffect* number : numbers) {
        if (number->Label()->String() == "+1") left = number->Label()->Node().LocalPosition().X;
        if (number->Label()->String() == "+2") right = number->Label()->Node().LocalPosition().X;
    }
    EXPECT_LT(left, 0.0f);
    EXPECT_GT(right, 0.0f);
    EXPECT_GT(numbers[0]->Label()->Node().LocalPosition().Y, 0.0f) << "numbers rise";
    ui.Frames(10);
    // The extra number made on demand stays in the pool like the prewarmed ones.
    EXPECT_EQ(pool->Numbers()->IdleCount(), 51u);
}

TEST_F(EffectPoolTest, ANumberDestroyedWithItsOwnerIsReplacedWhenThePoolRunsOut) {
    auto& owner = Node("Owner");
    random->Push({0.5});
    EffectPool::PlayNumbers(5, false, owner);
    // The number sits under the owner and is destroyed with it, so it never comes back: 50 - 1 =
    // 49 idle.
    owner.Owner().Destroy();
    ui.Frames(10);
    EXPECT_EQ(pool->Numbers()->IdleCount(), 49u);
    auto& next = Node("Next");
    for (int i = 0; i < 50; ++i) random->Push({0.5});
    for (int i = 0; i < 50; ++i) EffectPool::PlayNumbers(1, false, next);
    // The 49 idle numbers serve the first 49 plays and the last one needs a new number. The count
    // covers every number ever made, so it goes from 50 to 51.
    EXPECT_EQ(pool->Numbers()->CreatedCount(), 51u);
}

TEST_F(EffectPoolTest, WithoutALivePoolTheStaticCallsWarnOnceAndDoNothing) {
    pool->Owner().Destroy();
    ui.Frame();
    EXPECT_EQ(EffectPool::Instance(), nullptr);
    ExpectSkipped(Node("Owner"));
}

TEST_F(EffectPoolTest, AnInactivePoolSkipsEffectsUntilItIsActiveAgain) {
    auto& owner = Node("Owner");
    pool->Owner().SetActive(false);
    // No frame runs after the switch, so the static calls must see the pool's inactive state at
    // once.
    ExpectSkipped(owner);

    pool->Owner().SetActive(true);
    random->Push({0.5});
    EffectPool::PlayNumbers(5, false, owner);
    EffectPool::PlayShield(ShieldEffectType::Add, owner);
    EXPECT_EQ(ActiveUnder<NumbersEffect>(owner), 1);
    EXPECT_EQ(ActiveUnder<ShieldEffect>(owner), 1);
    ui.Frames(10);
    EXPECT_EQ(owner.Owner().ChildCount(), 0u);
}

TEST_F(EffectPoolTest, BurstsStillPlayingWhenThePoolGoesOrTheGameQuitsEndQuietly) {
    // The pool and the owners go in one frame (a world's screens torn down), then the application
    // quits while another burst plays: no burst may try to return to a pool that is going.
    auto& owner = Node("Owner");
    // Outlives the first teardown so that it can carry the burst that is still playing at
    // shutdown.
    auto& survivor = Node("Survivor");
    Platform::ScopedEngineLogCapture log;
    EffectPool::PlayShield(ShieldEffectType::Add, owner);
    // The pool goes first, so the owner's burst is torn down when its pool is already on the way
    // out.
    pool->Owner().Destroy();
    owner.Owner().Destroy();
    ui.Frame();
    auto& second = Node("Effects2").Add<EffectPool>(EffectTemplates::Default(), random);
    // The second pool also needs a frame to start before it can show a burst.
    ui.Frame();
    second.ShowShield(ShieldEffectType::Crit, survivor);
    app.Shutdown();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().Text;
}

}  // namespace
}  // namespace UI::Effects
