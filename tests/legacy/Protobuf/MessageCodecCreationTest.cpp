#include <gtest/gtest.h>

#include "Protobuf/MessageCodec.h"
#include "Protobuf/ProtoReader.h"
#include "support/CodecFixture.h"

namespace {

using namespace Fixture;

// A base read from nothing whose message starts with its subtype's include: the subtype's instance
// stands and the base's request, answered at once, reaches it. A base whose include comes after a
// field is made first and takes the answer itself; the subtype's new instance does not have it.
TEST(MessageCodecCreationTest, TheBaseLevelsRequestReachesTheSubtypesInstance) {
    const auto owner = NamedModel("owner");
    struct Case {
        const char* What;
        std::vector<std::uint8_t> Input;
        bool Owned;
        std::int64_t Id;
    };
    const std::vector<Case> cases = {{"include first", {0xA2, 0x06, 0x02, 0x10, 0x01, 0x08, 0x05}, true, 5},
                                     {"include after the id", {0x08, 0x05, 0xA2, 0x06, 0x02, 0x10, 0x01}, false, 0}};
    for (const auto& c : cases) {
        Context context;
        context.Known["Owner"] = owner;
        ProtoReader reader(c.Input, &context);
        auto read = std::dynamic_pointer_cast<Storage>(MessageCodec::Read(Messages().UnitType, reader, nullptr));
        ASSERT_NE(read, nullptr) << c.What;
        EXPECT_TRUE(read->Visible) << c.What;
        EXPECT_EQ(read->Owner, c.Owned ? owner : nullptr) << c.What;
        EXPECT_EQ(read->Id, c.Id) << c.What;
        EXPECT_EQ(context.Asked, std::vector<std::string>{"Owner"}) << c.What;
    }
}

}  // namespace
