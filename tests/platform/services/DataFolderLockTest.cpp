/*
 * Checks that a data folder belongs to one running process at a time. A forked child opens the
 * folder and is then killed, and the parent tries to open the same folder before and after that.
 */
#include "services/DataFolderLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "KilledChild.h"
#include "TempFolder.h"
#include "errors/Error.h"
#include "services/DataFolder.h"

namespace Platform::Services {
namespace {

using Testing::TempFolder;

TEST(DataFolderLockTest, OneProcessHoldsAFolderAndAKilledHolderFreesIt) {
    TempFolder folder;
    {
        // Within one process the same folder is the same lock, also through DataFolder.
        const auto lock = DataFolderLock::Acquire(folder.Path());
        EXPECT_EQ(DataFolderLock::Acquire(folder.Path()), lock);
        DataFolder data(folder.Path());
    }

    // The scope above ends first, so the parent has let go of its own lock before the child asks
    // for the folder.
    Testing::KilledChild game;
    ASSERT_TRUE(game.Start([&](const Testing::KilledChild::Ready& ready) {
        DataFolder data(folder.Path());
        ready();
        for (;;) ::pause();
    }));
    try {
        DataFolder second(folder.Path());
        FAIL() << "a second game opened the folder";
    } catch (const InvalidOperationError& error) {
        EXPECT_EQ(error.Message(), "Another running game is using the data folder " + folder.Path().string());
    }
    // Kill also waits for the child, so the holder has ended before the folder is opened again.
    ASSERT_TRUE(game.Kill());
    EXPECT_NO_THROW(DataFolder(folder.Path()));
}

}  // namespace
}  // namespace Platform::Services
