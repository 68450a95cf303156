#include "GameApp.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../platform/services/KilledChild.h"
#include "../platform/services/TempFolder.h"
#include "services/DataFolder.h"

namespace App {
namespace {

using Platform::Services::Testing::KilledChild;
using Platform::Services::Testing::TempFolder;

// A second game on a data folder another running game holds ends at once with exit code 1 and
// writes nothing into the folder, not even its log.
TEST(GameAppTest, ASecondGameOnAHeldDataFolderStopsBeforeWritingIntoIt) {
    TempFolder folder;
    KilledChild first;
    ASSERT_TRUE(first.Start([&](const KilledChild::Ready& ready) {
        Platform::Services::DataFolder data(folder.Path());
        ready();
        for (;;) ::pause();
    }));

    std::string dataDir = folder.Path().string();
    std::vector<std::string> args{"brindlemoor", "--headless", "--data-dir", dataDir, "--resources",
                                  BRINDLEMOOR_TEST_RESOURCES};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    EXPECT_EQ(GameApp::Main(static_cast<int>(args.size()), argv.data()), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / GameApp::LogFileName));

    ASSERT_TRUE(first.Kill());
}

}  // namespace
}  // namespace App
