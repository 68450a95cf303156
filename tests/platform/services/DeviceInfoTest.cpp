/*
 * Tests the device id kept in the file "device-id" and the values DeviceInfo reports about the
 * machine. A DeviceInfo reads the id from its folder or makes one and writes it there, so the
 * tests share one fake folder between instances to stand for later runs. The language is worked
 * out from the text given to the constructor, or directly by the static LanguageOf.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "services/DeviceInfo.h"
#include "services/FakeDataFolder.h"
#include "services/Uuid.h"

namespace Platform::Services {
namespace {

TEST(DeviceInfoTest, MakesARandomIdOnceAndKeepsIt) {
    auto folder = std::make_shared<FakeDataFolder>();
    const std::string first = DeviceInfo(folder, "en_GB.UTF-8").DeviceUniqueIdentifier();
    EXPECT_TRUE(IsUuid(first)) << first;
    // Index 14 is the first digit of the third group: 8 digits, a dash, 4 digits and a dash come
    // before it.
    EXPECT_EQ(first[14], '4');  // a random (version 4) id
    EXPECT_EQ(folder->ReadText("device-id"), first + "\n");

    EXPECT_EQ(DeviceInfo(folder, nullptr).DeviceUniqueIdentifier(), first);
    // An empty folder gives a different id, so the id comes from the file and not from the
    // machine.
    EXPECT_NE(DeviceInfo(std::make_shared<FakeDataFolder>(), nullptr).DeviceUniqueIdentifier(), first);
}

TEST(DeviceInfoTest, AFileWithoutAnIdIsKeptAsBadAndANewIdIsMade) {
    // The last text looks like an id but its final group has 11 digits instead of 12.
    for (std::string content : {std::string(""), std::string("\n"), std::string("not-an-id"),
                                std::string("../../etc/passwd"), std::string("1b4e28ba-2fa1-4d2e-883f-0016d3cca42")}) {
        auto folder = std::make_shared<FakeDataFolder>();
        folder->WriteText("device-id", content);
        const std::string id = DeviceInfo(folder, nullptr).DeviceUniqueIdentifier();
        EXPECT_TRUE(IsUuid(id)) << content;
        EXPECT_EQ(folder->ReadText("device-id.bad"), content);
        EXPECT_EQ(folder->ReadText("device-id"), id + "\n");
    }
}

TEST(DeviceInfoTest, AnIdWrittenByHandIsKept) {
    auto folder = std::make_shared<FakeDataFolder>();
    // The line end, here CR LF, is cut off, but the upper case letters stay as written.
    folder->WriteText("device-id", "1B4E28BA-2FA1-4D2E-883F-0016D3CCA427\r\n");
    EXPECT_EQ(DeviceInfo(folder, nullptr).DeviceUniqueIdentifier(), "1B4E28BA-2FA1-4D2E-883F-0016D3CCA427");
    EXPECT_EQ(folder->ReadText("device-id.bad"), std::nullopt);
}

TEST(DeviceInfoTest, LanguageIsTheCodeOfLang) {
    // The code ends at the first '_', '.' or '@' and is made lower case, so "PT_br" gives "pt". C,
    // POSIX, an empty or null value and a code with a digit in it fall back to "en".
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT.UTF-8", "de"}, {"fr", "fr"}, {"PT_br", "pt"}, {"sr@latin", "sr"}, {"fil_PH.UTF-8", "fil"},
        {"C", "en"},           {"C.UTF-8", "en"}, {"POSIX", "en"}, {"", "en"}, {nullptr, "en"}, {"e1_GB", "en"},
    };
    for (const auto& [lang, code] : cases) EXPECT_EQ(DeviceInfo::LanguageOf(lang), code) << (lang ? lang : "(unset)");
}

TEST(DeviceInfoTest, ReportsTheBuildVersionTheDataFolderAndReachability) {
    auto folder = std::make_shared<FakeDataFolder>();
    DeviceInfo device(folder, "de_DE");
    EXPECT_NE(device.Version(), "0.0.0");  // the build's version reached the device info
    EXPECT_FALSE(device.Version().empty());
    EXPECT_EQ(device.Language(), "de");
    EXPECT_EQ(device.PersistentDataPath(), folder->Root());
    EXPECT_NE(device.Reachability(), InternetReachability::NotReachable);
}

}  // namespace
}  // namespace Platform::Services
