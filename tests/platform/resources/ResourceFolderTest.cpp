/*
 * Checks read access to a resources folder on disk: finding a file by a name with or without its
 * extension, loading it as text or bytes, listing a folder and choosing the root. Each test gets a
 * fresh temporary directory that holds the resources folder and, beside it, an outside folder for
 * the path and link checks. A resource that is not found gives an empty result, while a path that
 * leaves the root, a file over the cap or an unusable root throws.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "errors/Error.h"
#include "resources/ResourceFolder.h"

namespace Platform {
namespace {
namespace fs = std::filesystem;

// A resources folder of the test's own, with a sibling folder that links may point into.
class ResourceFolderTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "resource-folder-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable string, and pattern holds the
        // real directory name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _base = pattern;
        _root = _base / "resources";
        fs::create_directories(_root / "Balance");
        fs::create_directories(_root / "Tutorial" / "Scenarios" / "Nested");
        fs::create_directories(_base / "outside");
    }

    void TearDown() override { fs::remove_all(_base); }

    // Writes under the resources folder unless another base is given. Binary mode keeps the bytes
    // exact, and the parent folder must already exist because ofstream does not create it.
    void Write(const fs::path& relative, const std::string& content, const fs::path& base = {}) {
        std::ofstream out((base.empty() ? _root : base) / relative, std::ios::binary);
        out << content;
    }

    fs::path _base;
    fs::path _root;
};

TEST_F(ResourceFolderTest, LoadsTextWithOrWithoutExtension) {
    Write("Balance/main.json", "{\"a\":1}");
    Write("Balance/main.txt", "text twin");
    Write("NetworkConfig.txt", "\xEF\xBB\xBFhttp://localhost");
    Write("Plain", "no extension");
    ResourceFolder folder(_root);

    EXPECT_EQ(folder.LoadText("Balance/main"), "{\"a\":1}");       // .json before .txt
    EXPECT_EQ(folder.LoadText("Balance/main.txt"), "text twin");   // the exact file name
    EXPECT_EQ(folder.LoadText("./Balance//main"), "{\"a\":1}");
    EXPECT_EQ(folder.LoadText("NetworkConfig"), "http://localhost");  // byte order mark dropped
    EXPECT_EQ(folder.LoadText("Plain"), "no extension");
    EXPECT_EQ(folder.LoadText("Balance/event"), std::nullopt);
    EXPECT_EQ(folder.LoadText("Balance"), std::nullopt);            // a folder is no resource
    EXPECT_EQ(folder.LoadText(""), std::nullopt);
}

TEST_F(ResourceFolderTest, LoadsBytesOfAnyExtension) {
    // The length is given because the data starts with a zero byte, where a string built from the
    // pointer alone would end.
    const std::string data("\x00\x01\xFF\xEF\xBB\xBF", 6);
    fs::create_directories(_root / "Generated");
    Write("Generated/ModelsPackage.bytes", data);
    Write("Generated/ModelsPackage.zip", "later in name order");
    ResourceFolder folder(_root);

    auto bytes = folder.LoadBytes("Generated/ModelsPackage");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, std::vector<std::uint8_t>(data.begin(), data.end()));  // raw, mark kept
    // The full name reaches the file that the bare name passes over; 19 is the length of the text
    // written to it.
    EXPECT_EQ(folder.LoadBytes("Generated/ModelsPackage.zip")->size(), 19u);
    // The name without extension must match whole: Models is just the beginning of ModelsPackage.
    EXPECT_EQ(folder.LoadBytes("Generated/Models"), std::nullopt);
    EXPECT_EQ(folder.LoadBytes("Missing/ModelsPackage"), std::nullopt);
}

TEST_F(ResourceFolderTest, ListsFilesOfAFolderInNameOrder) {
    Write("Tutorial/Scenarios/lvl2-trade.json", "2");
    Write("Tutorial/Scenarios/lvl1-purchase-amount.json", "1");
    Write("Tutorial/Scenarios/Lvl3.txt", "3");
    Write("Tutorial/Scenarios/.hidden", "");
    Write("Tutorial/Scenarios/Nested/deep.json", "");
    ResourceFolder folder(_root);

    // Upper case sorts before lower case, so Lvl3 precedes lvl1. The hidden file and the nested
    // folder with its content are left out.
    const std::vector<ResourceEntry> expected = {
        {"Lvl3", "Tutorial/Scenarios/Lvl3.txt"},
        {"lvl1-purchase-amount", "Tutorial/Scenarios/lvl1-purchase-amount.json"},
        {"lvl2-trade", "Tutorial/Scenarios/lvl2-trade.json"},
    };
    EXPECT_EQ(folder.ListFolder("Tutorial/Scenarios"), expected);
    EXPECT_EQ(folder.ListFolder("Tutorial/Scenarios/"), expected);
    // An entry's Path keeps the extension and can be passed straight back to LoadText.
    EXPECT_EQ(folder.LoadText(expected[1].Path), "1");
    EXPECT_TRUE(folder.ListFolder("Tutorial/Missing").empty());
    EXPECT_TRUE(folder.ListFolder("").empty());  // only folders at the top
}

TEST_F(ResourceFolderTest, RefusesPathsThatLeaveTheFolder) {
    Write("secret.json", "outside", _base / "outside");
    Write("Balance/main.json", "inside");
    // Two links lead out of the root, one to a file and one to a folder, and the third stays
    // inside. The text of the path alone cannot tell them apart, so the link's target has to be
    // checked.
    fs::create_symlink(_base / "outside" / "secret.json", _root / "Balance" / "linked.json");
    fs::create_symlink(_base / "outside", _root / "Linked");
    fs::create_symlink(_root / "Balance" / "main.json", _root / "Balance" / "alias.json");
    ResourceFolder folder(_root);

    // Balance/../main would still end inside the root, yet it is refused as well. The drive and
    // backslash forms are refused even though POSIX would take them as ordinary names.
    for (const char* path : {"../outside/secret", "Balance/../../outside/secret", "Balance/../main", "..",
                             "/etc/passwd", "Balance/linked", "Linked/secret", "C:/secret", "Balance\\main"}) {
        EXPECT_THROW(folder.LoadText(path), ArgumentError) << path;
        EXPECT_THROW(folder.LoadBytes(path), ArgumentError) << path;
    }
    EXPECT_THROW(folder.ListFolder("Linked"), ArgumentError);
    EXPECT_THROW(folder.ListFolder("../outside"), ArgumentError);
    // A link that stays inside is followed; one that leaves is not listed.
    EXPECT_EQ(folder.LoadText("Balance/alias"), "inside");
    const std::vector<ResourceEntry> listed = {{"alias", "Balance/alias.json"}, {"main", "Balance/main.json"}};
    EXPECT_EQ(folder.ListFolder("Balance"), listed);
}

TEST_F(ResourceFolderTest, RefusesAFileOverTheCapBeforeReadingIt) {
    Write("Balance/full.json", std::string(16, 'x'));
    // The cap is inclusive: with a cap of 16, the file of 16 bytes loads and this one of 17 does
    // not.
    Write("Balance/over.json", std::string(17, 'x'));
    const ResourceFolder small(_root, 16);
    EXPECT_EQ(small.LoadText("Balance/full")->size(), 16u);
    EXPECT_EQ(small.LoadBytes("Balance/full")->size(), 16u);
    const std::string message = "Resource file " + (small.Root() / "Balance" / "over.json").string() +
                                " is too large: 17 bytes, at most 16";
    // The unary plus turns each lambda into a plain function pointer; without it the two would
    // have different types and could not share one braced list.
    for (const auto& load : {+[](const ResourceFolder& f) { (void)f.LoadText("Balance/over"); },
                             +[](const ResourceFolder& f) { (void)f.LoadBytes("Balance/over"); }}) {
        try {
            load(small);
            ADD_FAILURE() << "read a file over the cap";
        } catch (const FormatError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }

    // The default cap, met by a sparse file that takes no room on disk: refused by its size alone.
    fs::resize_file(_root / "Balance" / "over.json", ResourceFolder::DefaultMaxFileSize + 1);
    EXPECT_THROW((void)ResourceFolder(_root).LoadText("Balance/over"), FormatError);
}

TEST_F(ResourceFolderTest, RootComesFromOptionThenEnvironmentThenExecutable) {
    const char* arguments[] = {"brindlemoor", "--data-dir", "x", "--resources", "/from/option"};
    EXPECT_EQ(ResourceFolder::CommandLineRoot(5, arguments), fs::path("/from/option"));
    const char* joined[] = {"brindlemoor", "--resources=/first", "--resources=/last"};
    EXPECT_EQ(ResourceFolder::CommandLineRoot(3, joined), fs::path("/last"));
    const char* missing[] = {"brindlemoor", "--resources"};
    EXPECT_THROW(ResourceFolder::CommandLineRoot(2, missing), ArgumentError);
    // A count of 1 hides the rest of the array, so it reads as a command line without the option.
    EXPECT_EQ(ResourceFolder::CommandLineRoot(1, arguments), std::nullopt);

    // The search starts in this folder and climbs through src, dev and build to _base, four levels
    // up. Each resources folder made further down lies nearer to the start and takes over from the
    // one before.
    const fs::path executable = _base / "build" / "dev" / "src" / "app";
    fs::create_directories(executable);
    EXPECT_EQ(ResourceFolder::FindRoot(fs::path("/opt"), "/env", executable), fs::path("/opt"));
    EXPECT_EQ(ResourceFolder::FindRoot(std::nullopt, "/env", executable), fs::path("/env"));
    // An empty environment value counts as unset, just like the null pointer below.
    EXPECT_EQ(ResourceFolder::FindRoot(std::nullopt, "", executable), _base / "resources");  // four levels up
    fs::create_directories(_base / "build" / "resources");
    EXPECT_EQ(ResourceFolder::FindRoot(std::nullopt, nullptr, executable), _base / "build" / "resources");
    fs::create_directories(executable / "resources");
    EXPECT_EQ(ResourceFolder::FindRoot(std::nullopt, nullptr, executable), executable / "resources");
    // The start folder need not exist: a and b were not created, and the search still climbs past
    // them.
    EXPECT_EQ(ResourceFolder::FindRoot(std::nullopt, nullptr, executable / "a" / "b"), executable / "resources");
    // _base/resources is six levels above e, so nullopt shows that the climb is limited and does
    // not run on to the top of the file system.
    EXPECT_EQ(ResourceFolder::FindRoot(std::nullopt, nullptr, _base / "outside" / "a" / "b" / "c" / "d" / "e"),
              std::nullopt);

    ASSERT_EQ(setenv(ResourceFolder::EnvironmentVariable, _root.c_str(), 1), 0);
    // This form reads the real environment; the count of 1 leaves the option out so that the
    // variable decides. The variable belongs to the whole process, so it is removed afterwards to
    // keep it from later tests.
    EXPECT_EQ(ResourceFolder::FindRoot(1, arguments), _root);
    unsetenv(ResourceFolder::EnvironmentVariable);

    EXPECT_THROW(ResourceFolder(_base / "nowhere"), ArgumentError);
    Write("file", "");
    EXPECT_THROW(ResourceFolder(_root / "file"), ArgumentError);
}

}  // namespace
}  // namespace Platform
