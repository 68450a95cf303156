/*
 * Checks that balances are read from the right resource paths and that trace levels reach the
 * engine log with the right severity. The balance tests fill an in-memory store of texts keyed by
 * path and compare what is built with the shipped content. A log capture has to be alive before
 * the calls under test, because the tests read the captured lines afterwards, in the order they
 * were logged.
 */
#include "Balance/TestBalanceCreator.h"

#include <gtest/gtest.h>

#include <string>

#include "Balance/TraceWriter.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "support/MemoryResources.h"
#include "support/ShippedContent.h"

namespace {

using Balance::TestBalanceCreator;
using Balance::TraceLevel;
using Balance::TraceWriter;

TEST(TestBalanceCreatorTest, ReadsTheTestBalanceAndTheBalancesByIdAsTheGameReadsThem) {
    CoreTests::MemoryResources resources;
    // The test balance is looked up under its own path, "TestBalance", though the text stored
    // there is the shipped Balance/main. A balance by id gets the "Balance/" prefix, so
    // "river_fair" is found at Balance/river_fair.
    resources.Texts["TestBalance"] = CoreTests::ShippedText("Balance/main");
    resources.Texts["Balance/river_fair"] = CoreTests::ShippedText("Balance/river_fair");

    const auto test = TestBalanceCreator::CreateTestBalance(resources);
    ASSERT_TRUE(test.Generators);
    EXPECT_EQ(test.Generators->size(), CoreTests::ShippedBalance("Balance/main")->Generators->size());
    EXPECT_TRUE(TestBalanceCreator::CreateBalance(resources, "river_fair").Generators);
}

TEST(TestBalanceCreatorTest, AFailureIsLoggedAsAnErrorAndRaised) {
    CoreTests::MemoryResources resources;
    resources.Texts["Balance/broken"] = R"({"Generators": 5})";
    Platform::ScopedEngineLogCapture log;
    try {
        TestBalanceCreator::CreateTestBalance(resources);
        ADD_FAILURE() << "no error";
    } catch (const Platform::Error& error) {
        EXPECT_EQ(error.Message(), "Failed to load TextAsset at path TestBalance");
    }
    EXPECT_ANY_THROW(TestBalanceCreator::CreateBalance(resources, "broken"));
    // Each failed load leaves exactly one line, so the two calls give two.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0], (Platform::LogLine{Platform::LogLevel::Error, "Failed to load TextAsset at path TestBalance"}));
    EXPECT_EQ(log.Lines()[1].Level, Platform::LogLevel::Error);
}

TEST(TraceWriterTest, ErrorsAndWarningsKeepTheirLevelAndTheRestArePlainLines) {
    const TraceWriter writer;
    Platform::ScopedEngineLogCapture log;
    for (const auto level : {TraceLevel::Off, TraceLevel::Error, TraceLevel::Warning, TraceLevel::Info, TraceLevel::Verbose})
        writer.Trace(level, "m" + std::to_string(static_cast<int>(level)));
    EXPECT_EQ(log.Lines(), (std::vector<Platform::LogLine>{{Platform::LogLevel::Debug, "m0"},
                                                           {Platform::LogLevel::Error, "m1"},
                                                           {Platform::LogLevel::Warning, "m2"},
                                                           {Platform::LogLevel::Debug, "m3"},
                                                           {Platform::LogLevel::Debug, "m4"}}));
    try {
        // The named levels run from 0 to 4, so 5 is the first value that must be refused.
        writer.Trace(static_cast<TraceLevel>(5), "m5");
        ADD_FAILURE() << "no error";
    } catch (const Platform::ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.Message(), "level");
    }
}

}  // namespace
