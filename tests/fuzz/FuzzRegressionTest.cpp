// Every input that ever made a fuzz target fail, replayed through the target's own check.

#include "FuzzReplay.h"

namespace {

using Fuzz::Replay::Regression;

class FuzzRegressionTest : public ::testing::TestWithParam<Regression> {};

TEST_P(FuzzRegressionTest, PassesItsTargetsCheck) { Fuzz::Replay::Run(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzRegressionTest,
                         ::testing::ValuesIn(Fuzz::Replay::Regressions([](const std::string&) { return true; })),
                         Fuzz::Replay::CaseName);

}  // namespace
