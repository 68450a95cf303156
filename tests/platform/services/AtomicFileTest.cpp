/*
 * Checks that AtomicFile leaves either the old content or the new one on disk, using real files in
 * a TempFolder. Failed writes are provoked with FileSizeLimit. Interrupted ones come from a child
 * process that saves numbered generations until it is killed; the parent then reads the file and
 * its backup and tells from the numbers whether both are whole and adjacent. Temporary files are
 * looked for by name: a failed write removes its own, a killed one can't.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <vector>
#include <random>
#include <string>

#include "KilledChild.h"
#include "TempFolder.h"
#include "errors/Error.h"
#include "services/AtomicFile.h"

namespace Platform::Services {
namespace {

using Testing::TempFolder;

// Files may not grow past `bytes` while alive (writes beyond fail with EFBIG), as on a full disk.
class FileSizeLimit final {
public:
    // SIGXFSZ is ignored because its default action would end the process before write could
    // return EFBIG. The limit holds for the whole process, so the tests keep this object in a
    // block of its own and read the results after it.
    explicit FileSizeLimit(rlim_t bytes) {
        _previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &_previous);
        rlimit limited = _previous;
        // Just the soft limit goes down; raising it back to the old value then needs no privilege,
        // as the hard limit is unchanged.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_previous);
        // Restored after the limit, so no write can hit the lowered limit with the old signal
        // action in force.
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
        // The file holds 8 bytes, so 4 more fit before the limit; whatever part of the line got in
        // has to be cut off again.
        FileSizeLimit limit(12);
        EXPECT_THROW(AtomicFile::Append(file, "a line too long for the limit\n"), Error);
    }
    EXPECT_EQ(TempFolder::Read(file), "one\ntwo\n");
}

// A save of about 64 KiB that says which it is and whether it is whole.
std::string Generation(int number) {
    std::string text = "generation " + std::to_string(number) + "\n";
    text.append(64 * 1024, 'x');
    return text + "\nend";
}

int GenerationOf(const std::string& text) {
    // The end mark and the size show that the text was not cut short. Anything else gives -1,
    // which matches no real generation, as those start at 1.
    if (!text.starts_with("generation ") || !text.ends_with("\nend") || text.size() < 64 * 1024) return -1;
    return std::stoi(text.substr(11));
}

std::vector<std::string> Temporaries(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const auto& name : TempFolder::Names(folder))
        if (name.find(".tmp-") != std::string::npos) found.push_back(name);
    return found;
}

// A writer killed at a random moment of its saves: the file and its backup are always whole saves,
// the backup the one before, and what the kills leave behind goes at the next write.
TEST(AtomicFileTest, AKilledWriterLeavesAWholeFileAndBackupAndItsTemporariesGoAtTheNextWrite) {
    TempFolder folder;
    const auto file = folder.Path() / "save";
    const auto backup = AtomicFile::BackupOf(file);
    AtomicFile::WriteKeepingBackup(file, Generation(1));
    AtomicFile::WriteKeepingBackup(file, Generation(2));

    // The seed is fixed, so the delays repeat from run to run, but where a kill lands still
    // depends on timing.
    std::mt19937 random(7);
    int last = 2;
    int withoutBackup = 0;
    int leftBehind = 0;
    for (int kill = 0; kill < 120; ++kill) {
        Testing::KilledChild writer;
        const int from = last + 1;
        ASSERT_TRUE(writer.Start([&](const Testing::KilledChild::Ready& ready) {
            for (int next = from;; ++next) {
                AtomicFile::WriteKeepingBackup(file, Generation(next));
                // Reports after the first save, so the file must hold at least generation from
                // when the parent looks at it.
                if (next == from) ready();
            }
        }));
        ASSERT_TRUE(writer.Kill(std::chrono::microseconds(random() % 3000)));

        const int newest = GenerationOf(TempFolder::Read(file));
        ASSERT_GE(newest, from) << "kill " << kill;
        const int previous = GenerationOf(TempFolder::Read(backup));
        // Both may hold the same generation, when the kill came after the current save went into
        // the backup and before the next one replaced the file. With 7 in the file, 6 or 7 is
        // right; a torn backup reads as -1 and is counted.
        if (previous != newest - 1 && previous != newest) ++withoutBackup;
        if (!Temporaries(folder.Path()).empty()) ++leftBehind;
        last = newest;
    }
    EXPECT_EQ(withoutBackup, 0) << "of 120 kills";
    EXPECT_GT(leftBehind, 0) << "no kill landed inside a write; the trial proves nothing";

    // The parent's own write clears what the last kill may have left, and generation last becomes
    // the backup.
    AtomicFile::WriteKeepingBackup(file, Generation(last + 1));
    EXPECT_EQ(Temporaries(folder.Path()), std::vector<std::string>{});
    EXPECT_EQ(GenerationOf(TempFolder::Read(backup)), last);
}

TEST(AtomicFileTest, OnlyTheFilesOwnTemporariesAreStale) {
    TempFolder folder;
    const auto file = folder.Path() / "save";
    // Stale means the file's name, ".tmp-" and six letters or digits, with ".bak" allowed after
    // them. The ".tmp-" names in kept each miss that by one point: five or seven characters, a dot
    // among the six, another ending, another file's name.
    const std::vector<std::string> stale = {"save.tmp-AbC123", "save.tmp-xY9zz1.bak"};
    const std::vector<std::string> kept = {"save.bak",        "save.tmp-short",      "save.tmp-AbC1234",
                                           "save.tmp-AbC12.", "save.tmp-AbC123.old", "other.tmp-AbC123",
                                           "save.unreadable.1"};
    for (const auto& name : stale) TempFolder::Put(folder.Path() / name, "left by a killed writer");
    for (const auto& name : kept) TempFolder::Put(folder.Path() / name, "not ours");

    AtomicFile::Write(file, "new");
    std::vector<std::string> expected = kept;
    expected.push_back("save");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(TempFolder::Names(folder.Path()), expected);
    // A folder that doesn't exist is no error here: there is nothing to remove.
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder.Path() / "missing" / "save"), 0u);
}

}  // namespace
}  // namespace Platform::Services
