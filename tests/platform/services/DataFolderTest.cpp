/*
 * Tests how the root folder is chosen and what a DataFolder does with files on disk. The root
 * cases call the static FindRoot and pass the two environment values as arguments, so they don't
 * depend on the environment of the test run. The other tests open a real folder under a
 * TempFolder. Some check the result on disk directly, by mode bits or by listing names, rather
 * than through DataFolder alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "errors/Error.h"
#include "services/DataFolder.h"

namespace Platform::Services {
namespace {

namespace fs = std::filesystem;
using Testing::TempFolder;

// One call of FindRoot and its answer; a null pointer stands for a variable that is not set.
struct RootCase {
    std::vector<const char*> Arguments;  // after the program name
    const char* XdgDataHome;
    const char* Home;
    fs::path Expected;
};

TEST(DataFolderTest, FindRootTakesTheOptionThenXdgDataHomeThenHome) {
    // An option's value is the root itself, while both fallbacks add a folder name to it. Of two
    // options the last wins, so /a then /b gives /b. A relative or empty XDG value is passed over
    // in favour of Home.
    const std::vector<RootCase> cases = {
        {{"--data-dir", "/saves"}, "/xdg", "/home/p", "/saves"},
        {{"--data-dir=/a", "--data-dir", "/b"}, nullptr, "/home/p", "/b"},
        {{"--other"}, "/xdg", "/home/p", "/xdg/brindlemoor"},
        {{}, "relative/xdg", "/home/p", "/home/p/.local/share/brindlemoor"},
        {{}, "", "/home/p", "/home/p/.local/share/brindlemoor"},
        {{}, nullptr, "/home/p", "/home/p/.local/share/brindlemoor"},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv{"brindlemoor"};
        argv.insert(argv.end(), c.Arguments.begin(), c.Arguments.end());
        EXPECT_EQ(DataFolder::FindRoot(static_cast<int>(argv.size()), argv.data(), c.XdgDataHome, c.Home), c.Expected)
            << c.Expected;
    }
}

TEST(DataFolderTest, FindRootRefusesAMissingValueAndNoHome) {
    // The option is the last argument, so no value follows it. That throws even though Home could
    // have given a root.
    const char* argv[] = {"brindlemoor", "--data-dir"};
    EXPECT_THROW(DataFolder::FindRoot(2, argv, nullptr, "/home/p"), ArgumentError);
    const char* none[] = {"brindlemoor"};
    EXPECT_THROW(DataFolder::FindRoot(1, none, nullptr, nullptr), InvalidOperationError);
    // A relative option is resolved against the current folder, and with an option neither
    // variable is needed.
    const char* relative[] = {"brindlemoor", "--data-dir=saves"};
    EXPECT_EQ(DataFolder::FindRoot(2, relative, nullptr, nullptr), fs::current_path() / "saves");
}

TEST(DataFolderTest, MakesMissingFoldersOwnerOnly) {
    TempFolder temp;
    DataFolder folder(temp.Path() / "share" / "brindlemoor");
    // Both levels were missing, so both must get the mode; the mask 0777 drops the file type bits
    // of st_mode.
    for (const fs::path& made : {temp.Path() / "share", temp.Path() / "share" / "brindlemoor"}) {
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
}

TEST(DataFolderTest, ReadsWritesAppendsRenamesAndSizesFiles) {
    TempFolder temp;
    DataFolder folder(temp.Path());
    EXPECT_EQ(folder.ReadText("device-id"), std::nullopt);
    EXPECT_EQ(folder.FileSize("device-id"), std::nullopt);

    folder.WriteText("device-id", "abc");
    folder.AppendText("device-id", "def");
    EXPECT_EQ(folder.ReadText("device-id"), "abcdef");
    EXPECT_EQ(folder.FileSize("device-id"), 6u);

    folder.Rename("device-id", "device-id.bad");
    EXPECT_EQ(folder.ReadText("device-id"), std::nullopt);
    EXPECT_EQ(folder.ReadText("device-id.bad"), "abcdef");
    EXPECT_THROW(folder.Rename("device-id", "x"), Error);

    // Something with this name exists but can't be read as a file, so the answer is an error and
    // not nullopt.
    fs::create_directory(temp.Path() / "sub");
    EXPECT_THROW(folder.ReadText("sub"), Error);
}

TEST(DataFolderTest, RefusesNamesThatAreNotPlainFileNames) {
    TempFolder temp;
    DataFolder folder(temp.Path());
    // The last name has a zero byte inside. Its length 3 is given because a string built from the
    // literal alone would end at that byte and be just "a".
    for (std::string name : {std::string(""), std::string("."), std::string(".."), std::string("../settings.json"),
                             std::string("/etc/passwd"), std::string("sub/file"), std::string("a\0b", 3)}) {
        EXPECT_THROW(folder.ReadText(name), ArgumentError) << name;
        EXPECT_THROW(folder.WriteText(name, "x"), ArgumentError) << name;
        EXPECT_THROW(folder.Rename("a", name), ArgumentError) << name;
    }
    // The refused writes left nothing behind; the lock's own file is the one entry.
    EXPECT_EQ(TempFolder::Names(temp.Path()), std::vector<std::string>{DataFolderLock::FileName});
}

}  // namespace
}  // namespace Platform::Services
