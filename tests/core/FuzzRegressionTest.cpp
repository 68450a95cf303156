// Every input that ever made a fuzz target of the core and platform readers fail, replayed through
// the target's own check (the legacy layer's targets are replayed by legacy_tests).

#include "FuzzReplay.h"

namespace {

using Fuzz::Replay::Regression;

class FuzzRegressionTest : public ::testing::TestWithParam<Regression> {};

TEST_P(FuzzRegressionTest, PassesItsTargetsCheck) { Fuzz::Replay::Run(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzRegressionTest,
                         ::testing::ValuesIn(Fuzz::Replay::Regressions([](const std::string& target) { return !Fuzz::IsLegacyTarget(target); })),
                         Fuzz::Replay::CaseName);

}  // namespace
