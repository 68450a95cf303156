/*
 * Feeds semicolon-separated tables from an in-memory folder to the provider and checks the merged
 * rows, the log and the breadcrumbs. Tests add files with AddTable and then call Load, which joins
 * the files of the English folder in file order, keeping the row order within each. A table or row
 * that cannot be used is skipped with a log line and does not stop the load.
 */
#include "Localization/ResourcesLocalesProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "errors/Error.h"
#include "log/EngineLog.h"
#include "services/FakeCrashReportingService.h"
#include "support/MemoryResourceFolder.h"

namespace Localization {
namespace {

using TypedEntities::LocaleKey;

class ResourcesLocalesProviderTest : public testing::Test {
protected:
    void AddTable(const std::string& name, std::string text) {
        resources->Add("Localization/English/" + name + ".txt", std::move(text));
    }
    LocaleTable Load() { return provider.GetLocalization(SystemLanguage::English); }

    std::shared_ptr<Support::MemoryResourceFolder> resources = std::make_shared<Support::MemoryResourceFolder>();
    std::shared_ptr<Platform::Services::FakeCrashReportingService> crashes =
        std::make_shared<Platform::Services::FakeCrashReportingService>();
    // Needs the two members above, so it is declared after them. It exists before a test adds its
    // files, which therefore have to be read at the load and not at construction.
    ResourcesLocalesProvider provider{resources, crashes};
    Platform::ScopedEngineLogCapture log;
};

// Builds the expected table in the given order; the comparisons thus check the order of rows as
// well as their content.
LocaleTable Rows(std::initializer_list<std::pair<const char*, const char*>> rows) {
    LocaleTable table;
    for (const auto& row : rows) table.emplace_back(LocaleKey(row.first), row.second);
    return table;
}

TEST_F(ResourcesLocalesProviderTest, ReadsTheKeyAndLocaleColumnsWhereverTheyStand) {
    // Columns are found by their header names, here with the text first and the key third. The
    // blank line gives neither a row nor a warning.
    AddTable("A", "Locale;Comment;Key\nHello;greeting;a.b\n\nWorld {name};;c.d\n");
    // The carriage return at a line's end is dropped, but the tab and the trailing space belong to
    // the text and stay. The last row counts even without a newline.
    AddTable("B", "Key;Locale\r\na.c;Tabs\tand spaces \r\nlast;no newline\r");
    AddTable("C", "Key;Locale;Note\na.b2;Hello;extra\n");
    resources->Add("Localization/French/A.txt", "Key;Locale\nfr;Bonjour\n");
    EXPECT_EQ(Load(), Rows({{"a.b", "Hello"},
                            {"c.d", "World {name}"},
                            {"a.c", "Tabs\tand spaces "},
                            {"last", "no newline"},
                            {"a.b2", "Hello"}}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesLocalesProviderTest, SkipsTablesWithoutBothColumnsAndRowsWithoutTheirCells) {
    AddTable("A", "key;locale\nx;lower case header\n");
    // With the text in the third column, "short;only two" has no text cell, and the next row has
    // an empty key. These two warnings and the error for table A make three lines. The header
    // counts as row 1, so the first bad row is row 2.
    AddTable("B", "Key;Note;Locale\nshort;only two\n;no key;Empty\nfine;;Fine\n");
    EXPECT_EQ(Load(), Rows({{"fine", "Fine"}}));
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].Text, "Please, check localization table format! it requires Key and Locale columns!");
    EXPECT_EQ(log.Lines()[0].Level, Platform::LogLevel::Error);
    EXPECT_EQ(log.Lines()[1].Text,
              "[Localization] Localization/English/B.txt row 2 has no key or no text, skipped: short;only two");
    EXPECT_EQ(log.Lines()[2].Level, Platform::LogLevel::Warning);
}

TEST_F(ResourcesLocalesProviderTest, TheFirstTextOfAKeyWinsWithOneWarning) {
    AddTable("A", "Key;Locale\nalert.OK;OK\n");
    AddTable("B", "Key;Locale\nalert.OK;Okay\n");
    // Table A is read before B, so "OK" stays, and the warning names both the kept text and the
    // refused one.
    EXPECT_EQ(Load(), Rows({{"alert.OK", "OK"}}));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Text,
              "[Localization] localization container contains alert.OK: OK, trying to replace with Okay");
}

TEST_F(ResourcesLocalesProviderTest, LeavesBreadcrumbsAndReadsAnEmptyFolderAsAnEmptyTable) {
    EXPECT_TRUE(Load().empty());
    // Breadcrumbs are read back through a report, so the test records one to look at them.
    crashes->RecordNonFatal("probe", std::nullopt);
    const auto& breadcrumbs = crashes->Reports().at(0).Breadcrumbs;
    EXPECT_EQ(breadcrumbs, (std::vector<std::string>{"Load localization", "Load localization done"}));
    ResourcesLocalesProvider silent(resources, nullptr);  // no crash reporting: no breadcrumbs
    EXPECT_TRUE(silent.GetLocalization(SystemLanguage::English).empty());
    EXPECT_THROW(ResourcesLocalesProvider(nullptr, crashes), Platform::ArgumentNullError);
}

}  // namespace
}  // namespace Localization
