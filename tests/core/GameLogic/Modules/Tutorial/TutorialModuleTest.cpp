/*
 * Runs TutorialModule on a shared CommonState and checks that it answers from the saved completion
 * list and writes new completions back into that same state, with or without a list to begin with.
 */
#include "GameLogic/Modules/Tutorial/TutorialModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using GameLogic::Modules::Tutorial::TutorialModule;
using TypedEntities::TutorialId;

TEST(TutorialModuleTest, CompletionsKeepTheirOrderOnceEachAndRewriteTheSavedList) {
    auto state = std::make_shared<PlayerState::CommonState>();
    state->CompletedTutorials = std::make_shared<std::vector<TutorialId>>(
        std::vector{TutorialId("intro"), TutorialId("trade"), TutorialId("intro")});
    // A second pointer to the list, so the last check can tell a list rewritten in place from a
    // new one with equal content.
    const auto saved = state->CompletedTutorials;
    TutorialModule module(state);

    EXPECT_EQ(module.CompletedCount(), 2u);  // duplicates of the save collapse
    EXPECT_TRUE(module.AnyTutorials());
    EXPECT_TRUE(module.IsCompleted(TutorialId("trade")));
    EXPECT_FALSE(module.IsCompleted(TutorialId("store")));

    module.MarkCompleted(TutorialId("store"));
    // Already completed, so it changes nothing: the count goes from 2 to 3 for "store" alone, and
    // "intro" keeps its first place.
    module.MarkCompleted(TutorialId("intro"));
    EXPECT_EQ(module.CompletedCount(), 3u);
    EXPECT_EQ(*state->CompletedTutorials,
              (std::vector{TutorialId("intro"), TutorialId("trade"), TutorialId("store")}));
    EXPECT_EQ(state->CompletedTutorials, saved);  // the same list object, rewritten
}

TEST(TutorialModuleTest, AStateWithoutAListStartsEmpty) {
    auto state = std::make_shared<PlayerState::CommonState>();
    TutorialModule module(state);
    EXPECT_FALSE(module.AnyTutorials());
    module.MarkCompleted(TutorialId("intro"));
    ASSERT_TRUE(state->CompletedTutorials);
    EXPECT_EQ(*state->CompletedTutorials, std::vector{TutorialId("intro")});
}

}  // namespace
