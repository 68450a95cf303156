/*
 * Checks that a web address reaches the browser as one whole argument of a spawned program and
 * that other addresses are refused before a spawn. The first test gives the opener a recording
 * lambda in place of the real spawn, so no browser starts; the second runs a real child process
 * through SpawnProcess. Both rely on the optional pid: a value means the program was started,
 * nullopt that it was not.
 */
#include "services/UrlOpener.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "log/EngineLog.h"
#include "services/FakeUrlOpener.h"

namespace Platform::Services {
namespace {

TEST(UrlOpenerTest, OpensOnlyAbsoluteWebAddressesAsTheOneArgumentOfTheBrowser) {
    std::vector<std::vector<std::string>> spawned;
    UrlOpener opener([&](const std::vector<std::string>& argv) -> std::optional<pid_t> {
        spawned.push_back(argv);
        // Open must return true on a pid of 0: success is that the optional holds a value, not
        // that the pid is nonzero.
        return 0;
    });
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {
        {"http://example.com/privacy", true},
        {"https://example.com/terms?lang=en#top", true},
        {"HTTPS://Example.com/", true},
        {"ftp://x", false},
        {"javascript:x", false},
        {"https://u@x", false},
        {"https://u:p@example.com/", false},
        {"_settings.privacy.url_", false},  // a missing localization key
        {"https:///x", false},              // curl would take "x" for the host
        {"https://example.com/a b", false},
        {"https://example.com/\n", false},
        {"", false},
    };
    Platform::ScopedEngineLogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        spawned.clear();
        EXPECT_EQ(opener.Open(c.address), c.opened);
        if (c.opened) {
            EXPECT_EQ(spawned, (std::vector<std::vector<std::string>>{{"xdg-open", c.address}}));
        } else {
            EXPECT_TRUE(spawned.empty());
        }
    }
    EXPECT_FALSE(log.Contains("javascript"));  // refusals do not log the address

    FakeUrlOpener fake;
    EXPECT_TRUE(fake.Open("https://example.com/"));
    EXPECT_FALSE(fake.Open("ftp://x"));
    EXPECT_EQ(fake.Asked, (std::vector<std::string>{"https://example.com/", "ftp://x"}));
    EXPECT_EQ(fake.Opened, (std::vector<std::string>{"https://example.com/"}));
}

TEST(UrlOpenerTest, TheSpawnedArgumentsNeverPassThroughAShell) {
    Testing::TempFolder folder;
    // Through a shell this would make two files; spawned directly it is one odd name.
    const std::string name = (folder.Path() / "a; touch b").string();
    auto child = UrlOpener::SpawnProcess({"touch", name});
    ASSERT_TRUE(child.has_value());
    int status = 0;
    // Waiting reaps the child and makes sure that touch has finished before its file is looked
    // for.
    ASSERT_EQ(waitpid(*child, &status, 0), *child);
    EXPECT_TRUE(std::filesystem::exists(name));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "b"));
    // A shell would have run the second command in the working directory, so "b" is looked for
    // there too.
    EXPECT_FALSE(std::filesystem::exists("b"));

    // A missing program is reported by the spawn itself, not by the exit status of a child.
    EXPECT_FALSE(UrlOpener::SpawnProcess({"no-such-program-brindlemoor"}).has_value());
    UrlOpener failing([](const std::vector<std::string>&) { return std::nullopt; });
    EXPECT_FALSE(failing.Open("https://example.com/"));
}

}  // namespace
}  // namespace Platform::Services
