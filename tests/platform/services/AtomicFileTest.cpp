#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <string>

#include "TempFolder.h"
#include "errors/Error.h"
#include "services/AtomicFile.h"

namespace Platform::Services {
namespace {

using Testing::TempFolder;

// Files may not grow past `bytes` while alive (writes beyond fail with EFBIG), as on a full disk.
class FileSizeLimit final {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        _previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &_previous);
        rlimit limited = _previous;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _previousSignal);
    }

private:
    rlimit _previous{};
    void (*_previousSignal)(int) = nullptr;
};

TEST(AtomicFileTest, WriteReplacesTheWholeFileOwnerOnlyAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const auto file = folder.Path() / "save";
    AtomicFile::Write(file, "a long first content");
    AtomicFile::Write(file, "short");

    EXPECT_EQ(TempFolder::Read(file), "short");
    EXPECT_EQ(TempFolder::Names(folder.Path()), std::vector<std::string>{"save"});
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(AtomicFileTest, AFailedWriteKeepsTheOldFileAndCleansUp) {
    TempFolder folder;
    const auto file = folder.Path() / "save";
    AtomicFile::Write(file, "old save");
    {
        FileSizeLimit limit(16);
        EXPECT_THROW(AtomicFile::Write(file, std::string(4096, 'x')), Error);
    }
    EXPECT_EQ(TempFolder::Read(file), "old save");
    EXPECT_EQ(TempFolder::Names(folder.Path()), std::vector<std::string>{"save"});
}

TEST(AtomicFileTest, WriteKeepingBackupKeepsThePreviousContentAsTheBackup) {
    TempFolder folder;
    const auto file = folder.Path() / "save";
    AtomicFile::WriteKeepingBackup(file, "first");
    EXPECT_EQ(TempFolder::Names(folder.Path()), std::vector<std::string>{"save"});

    AtomicFile::WriteKeepingBackup(file, "second");
    AtomicFile::WriteKeepingBackup(file, "third");
    EXPECT_EQ(AtomicFile::BackupOf(file), folder.Path() / "save.bak");
    EXPECT_EQ(TempFolder::Read(file), "third");
    EXPECT_EQ(TempFolder::Read(folder.Path() / "save.bak"), "second");
    {
        FileSizeLimit limit(16);
        EXPECT_THROW(AtomicFile::WriteKeepingBackup(file, std::string(4096, 'x')), Error);
    }
    EXPECT_EQ(TempFolder::Read(file), "third");
    EXPECT_EQ(TempFolder::Names(folder.Path()), (std::vector<std::string>{"save", "save.bak"}));
}

TEST(AtomicFileTest, WriteIntoAMissingFolderNamesTheFile) {
    TempFolder folder;
    const auto file = folder.Path() / "missing" / "save";
    try {
        AtomicFile::Write(file, "x");
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.Message().rfind("Could not write " + file.string() + ": ", 0), 0u) << error.Message();
    }
}

TEST(AtomicFileTest, AppendAddsAndAFailedAppendCutsBackToTheOldLength) {
    TempFolder folder;
    const auto file = folder.Path() / "log.jsonl";
    AtomicFile::Append(file, "one\n");
    AtomicFile::Append(file, "two\n");
    {
        FileSizeLimit limit(12);
        EXPECT_THROW(AtomicFile::Append(file, "a line too long for the limit\n"), Error);
    }
    EXPECT_EQ(TempFolder::Read(file), "one\ntwo\n");
}

}  // namespace
}  // namespace Platform::Services
