#include <gtest/gtest.h>

#include "Utils/Random/EngineRandom.h"
#include "random/RandomEngine.h"

namespace Utils::Random {
namespace {

// Two instances share the engine's one sequence: interleaved draws equal the engine's own.
TEST(EngineRandomTest, EveryInstanceDrawsFromTheProcessEngine) {
    Platform::RandomEngine::Seed(1234);
    const float value = Platform::RandomEngine::Value();
    const float range = Platform::RandomEngine::Range(-2.0F, 3.0F);
    const int integer = Platform::RandomEngine::Range(5, 9);

    Platform::RandomEngine::Seed(1234);
    EngineRandom first;
    EngineRandom second;
    EXPECT_EQ(first.Next(), value);
    EXPECT_EQ(second.Range(-2.0F, 3.0F), range);
    EXPECT_EQ(first.Range(5, 9), integer);
    EXPECT_EQ(second.Range(4, 4), 4);  // an empty int range gives min
}

}  // namespace
}  // namespace Utils::Random
