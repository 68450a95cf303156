/*
 * Exercises the on-disk form of the local save against a temporary folder. The fixture sets a
 * device id and data path on a fake device and builds the utils from it, so the id decides both
 * the file's name and the key its bytes are XORed with. Tests write through the utils and then
 * look at the raw bytes and names in the folder, or plant raw files and read them back. Covered
 * paths are write, backup, delete, failed write, size cap and the numbered setting aside of
 * unreadable files.
 */
#include "StateLogic/StateReaderWriterUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../../platform/services/TempFolder.h"
#include "PlayerState/State.h"
#include "errors/Error.h"
#include "services/FakeDeviceInfo.h"

namespace StateLogic {
namespace {

using Platform::Services::FakeDeviceInfo;
using Platform::Services::Testing::TempFolder;

class StateReaderWriterUtilsTest : public ::testing::Test {
protected:
    // Changes the shared device before building from it, so a second call in one test would also
    // alter the device that the first utils was built from.
    StateReaderWriterUtils Utils(const std::string& deviceId) {
        device.DeviceId = deviceId;
        device.DataPath = folder.Path();
        return StateReaderWriterUtils(device);
    }
    std::vector<std::string> Names() const { return TempFolder::Names(folder.Path()); }

    TempFolder folder;
    FakeDeviceInfo device;
};

TEST_F(StateReaderWriterUtilsTest, TheFileIsTheTextXoredWithTheRepeatingKey) {
    const auto utils = Utils("abc");
    EXPECT_EQ(utils.StatePath(), folder.Path() / "abc");

    // '0' ^ 'a' = 'Q', '1' ^ 'b' = 'S', '2' ^ 'c' = 'Q', then the key starts over at 'a'.
    utils.WriteState("0123456");
    // The rest follows the same way: '3' ^ 'a' = 'R', '4' ^ 'b' = 'V', '5' ^ 'c' = 'V', '6' ^ 'a'
    // = 'W'.
    EXPECT_EQ(TempFolder::Read(utils.StatePath()), "QSQRVVW");
    EXPECT_EQ(utils.ReadState(), "0123456");

    // A shorter text after a longer one shows that the old content is replaced whole: a write over
    // the start of the file would leave "QSQRVVW".
    utils.WriteState("01");
    EXPECT_EQ(TempFolder::Read(utils.StatePath()), "QS");
    EXPECT_EQ(utils.ReadState(), "01");
}

TEST_F(StateReaderWriterUtilsTest, AStateRoundTripsAndTheSecondWriteKeepsTheFirstAsTheBackup) {
    const auto utils = Utils("00000000-0000-4000-8000-000000000001");
    const std::string first = R"({"Common":{"ReviewDone":true},"MainWorld":{"Rank":3}})";
    const std::string second = "{\"MainWorld\":{\"Rank\":4},\"Name\":\"gr\xC3\xBC\xC3\x9F\"}";
    EXPECT_EQ(utils.ReadBackup(), "");

    utils.WriteState(first);
    EXPECT_EQ(utils.ReadState(), first);
    // The first write finds no file to keep, so there is still no backup and reading it gives an
    // empty text rather than an error.
    EXPECT_EQ(utils.ReadBackup(), "");
    utils.WriteState(second);
    EXPECT_EQ(utils.ReadState(), second);
    EXPECT_EQ(utils.ReadBackup(), first);
    // The exact list also proves that a write leaves no temporary file behind.
    EXPECT_EQ(Names(), (std::vector<std::string>{"00000000-0000-4000-8000-000000000001",
                                                 "00000000-0000-4000-8000-000000000001.bak"}));

    // Deletes the backup along with the save; a surviving backup would show up in the folder's
    // names.
    utils.DeleteState();
    EXPECT_EQ(utils.ReadState(), "");
    EXPECT_TRUE(Names().empty());
    utils.DeleteState();  // nothing left to delete
}

TEST_F(StateReaderWriterUtilsTest, NoFileReadsAsEmptyAndCreatesNothing) {
    const auto utils = Utils("device");
    EXPECT_EQ(utils.ReadState(), "");
    // False means there was no file to move; the call does not throw for it.
    EXPECT_FALSE(utils.SetAside());
    EXPECT_TRUE(Names().empty());
}

TEST_F(StateReaderWriterUtilsTest, AFailedWriteKeepsTheOldFileAndNamesNoPath) {
    const auto utils = Utils("device");
    utils.WriteState("old save");
    // A folder where the backup goes makes the write fail before the file is replaced.
    std::filesystem::create_directory(utils.BackupPath());
    try {
        utils.WriteState("new save");
        // FAIL records the failure and returns from the test, so the catch below sees just what
        // WriteState throws.
        FAIL() << "no error";
    } catch (const Platform::Error& error) {
        // The folder's path may appear nowhere in the message; the save is called "the local save"
        // instead.
        EXPECT_EQ(error.Message().find(folder.Path().string()), std::string::npos) << error.Message();
        EXPECT_NE(error.Message().find("the local save"), std::string::npos) << error.Message();
    }
    EXPECT_EQ(utils.ReadState(), "old save");
}

TEST_F(StateReaderWriterUtilsTest, TextsAndFilesOverTheSaveCapAreRefused) {
    const auto utils = Utils("device");
    const std::string tooLong(PlayerState::State::MaxTextBytes + 1, ' ');
    EXPECT_THROW(utils.WriteState(tooLong), Platform::FormatError);
    // The size is checked before the disk is touched, so a refused text leaves not even an empty
    // file.
    EXPECT_TRUE(Names().empty());

    // Planted directly because WriteState would refuse it. This makes the read side prove its own
    // check.
    TempFolder::Put(utils.StatePath(), tooLong);
    EXPECT_THROW(utils.ReadState(), Platform::FormatError);
    // The largest readable save still reads.
    TempFolder::Put(utils.StatePath(), std::string(PlayerState::State::MaxTextBytes, 'x'));
    // XOR keeps the length, so the size can be compared although the planted text was never
    // encoded and decodes to other characters.
    EXPECT_EQ(utils.ReadState().size(), PlayerState::State::MaxTextBytes);
}

TEST_F(StateReaderWriterUtilsTest, DeviceIdsThatAreNoPlainNameAreHashed) {
    struct Case {
        std::string Id;
        std::string Name;
    };
    // Ids of 64 characters pass as they are and 65 are hashed. The hashed names are pinned because
    // a different hash would look for existing saves under other names.
    const std::vector<Case> cases = {
        {"a", "a"},
        {"Dev_ice-01", "Dev_ice-01"},
        {std::string(64, 'x'), std::string(64, 'x')},
        {std::string(65, 'x'), "state-7d70a52549704607"},
        {"../save", "state-38f059adf20db823"},
        {"ger\xC3\xA4t id", "state-835276bebf0a38bf"},
        // The data folder's own plain names, in any case.
        {"device-id", "state-be8b114c511a84b7"},
        {"DEVICE-ID", "state-dde89c22ac15e177"},
        {"Analytics", "state-2c2b04f2561a1d4b"},
        {"device-ids", "device-ids"},
    };
    for (const auto& c : cases) EXPECT_EQ(StateReaderWriterUtils::FileNameOf(c.Id), c.Name) << c.Id;

    // The key stays the id's bytes.
    const auto utils = Utils("../save");
    // The key starts with "..", so '.' ^ '.' gives zero twice. A key taken from the hashed file
    // name would start with 's' and give other bytes.
    utils.WriteState("..");
    EXPECT_EQ(Names(), std::vector<std::string>{"state-38f059adf20db823"});
    EXPECT_EQ(TempFolder::Read(utils.StatePath()), std::string(2, '\0'));
}

TEST_F(StateReaderWriterUtilsTest, AnEmptyDeviceIdIsRefused) {
    // The throw comes while the utils is being built, so no object exists that could read or write
    // under an empty name.
    EXPECT_THROW(Utils(""), Platform::InvalidOperationError);
}

TEST_F(StateReaderWriterUtilsTest, SetAsideKeepsTheFiveNewestUnreadableFiles) {
    const auto utils = Utils("device");
    TempFolder::Put(folder.Path() / "device.unreadable.x", "not one of ours");
    for (int i = 1; i <= 7; ++i) {
        // Each round needs a new write, since SetAside moves the save away and would otherwise
        // return false.
        utils.WriteState("save " + std::to_string(i));
        EXPECT_TRUE(utils.SetAside());
    }
    // Numbers go on rising from 1 to 7 and the lowest are dropped, so 3 to 7 remain. The ".x" file
    // neither counts towards the five nor gets deleted.
    EXPECT_EQ(Names(), (std::vector<std::string>{"device.unreadable.3", "device.unreadable.4", "device.unreadable.5",
                                                 "device.unreadable.6", "device.unreadable.7", "device.unreadable.x"}));
    std::string newest = "save 7";
    // The file is moved as stored, still encoded, so the bytes are compared with the encoded text.
    EXPECT_EQ(TempFolder::Read(folder.Path() / "device.unreadable.7"), utils.Encode(newest));
    EXPECT_EQ(utils.ReadState(), "");
}

// Names already in the folder that SetAside never makes (a number past the limit, zero-padded,
// signed) are left alone and do not steer the numbering; at the limit nothing is set aside.
TEST_F(StateReaderWriterUtilsTest, SetAsideCountsOnlyTheNumbersItMakes) {
    const auto utils = Utils("device");
    // The first number is the largest signed 64-bit value, where adding one would overflow, and
    // the second does not fit 64 bits at all. Reading "0007" or "+8" leniently would push the next
    // number to 8 or 9 instead of 1.
    const std::vector<std::string> foreign = {"device.unreadable.9223372036854775807", "device.unreadable.99999999999999999999",
                                              "device.unreadable.0007", "device.unreadable.+8", "device.unreadable.0"};
    for (const auto& name : foreign) TempFolder::Put(folder.Path() / name, "not one of ours");
    utils.WriteState("save");
    EXPECT_TRUE(utils.SetAside());
    std::vector<std::string> expected = foreign;
    expected.push_back("device.unreadable.1");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(), expected);

    // With the highest number taken there is no next one, and the call must fail rather than wrap
    // around or reuse a number.
    const std::string last = "device.unreadable." + std::to_string(StateReaderWriterUtils::MaxUnreadableNumber);
    TempFolder::Put(folder.Path() / last, "the highest number");
    utils.WriteState("save");
    try {
        utils.SetAside();
        FAIL() << "set aside past the limit";
    } catch (const Platform::Error& error) {
        EXPECT_EQ(error.Message(), "Could not set the local save aside: no number is left");
    }
    // The failed call leaves the save in place and readable, and does not drop the highest file to
    // make room.
    EXPECT_EQ(utils.ReadState(), "save");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / last));
}

}  // namespace
}  // namespace StateLogic
