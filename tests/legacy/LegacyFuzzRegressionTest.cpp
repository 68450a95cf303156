// Every input that ever made a fuzz target of the legacy layer fail, replayed through the target's
// own check.

#include "FuzzReplay.h"

namespace {

using Fuzz::Replay::Regression;

class LegacyFuzzRegressionTest : public ::testing::TestWithParam<Regression> {};

TEST_P(LegacyFuzzRegressionTest, PassesItsTargetsCheck) { Fuzz::Replay::Run(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Inputs, LegacyFuzzRegressionTest, ::testing::ValuesIn(Fuzz::Replay::Regressions(Fuzz::IsLegacyTarget)),
                         Fuzz::Replay::CaseName);

}  // namespace
