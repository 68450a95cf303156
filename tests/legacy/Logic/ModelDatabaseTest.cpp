/*
 * Checks how a model database is loaded from a package of serialized models and how it answers
 * lookups afterwards. Most tests build a package from named models, load it with FromBytes and
 * look at the models, the recorded load errors or the exception. Models refer to each other by
 * name, so the order of entries decides whether a reference resolves at once or waits for a later
 * entry. A bad entry is recorded and the load goes on, whereas an unreadable package throws
 * FormatError. The stream and task forms are checked last.
 */
#include "Logic/Models/Base/ModelDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>

#include "GeneratedSerializer/TypeRegistry.h"
#include "Logic/Models/Game/Ranks/Ranks.h"
#include "Logic/Models/Game/WorldModels.h"
#include "ModelFixture.h"
#include "PackageFixture.h"
#include "Protobuf/ProtoReader.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "engine/Routine.h"
#include "engine/Waits.h"
#include "errors/Error.h"

namespace {

using namespace Logic::Models::Game;
using Logic::Models::Base::IModelDatabase;
using Logic::Models::Base::Model;
using Logic::Models::Base::ModelDatabase;
using Logic::Models::Game::Items::Item;
using Logic::Models::Game::Ranks::RankManagerConfig;
using ModelFixture::Named;
using PackageFixture::Entry;
using PackageFixture::Package;

// The root names the world further on and the gold config before it; the world names one
// industry before it and one after it.
std::vector<std::uint8_t> SmallPackage() {
    auto gold = Named<RankManagerConfig>("gold");
    auto late = Named<IndustryModel>("late");
    auto early = Named<IndustryModel>("early");
    auto world = Named<WorldModel>("main");
    // "late" is listed first but loaded last. Appending references as they resolve would turn the
    // order round, so each has to go into the slot it was written for.
    world->_industryConfigs = std::vector<const IndustryModel*>{late.get(), early.get()};
    auto root = Named<GameModel>("GameModel");
    root->GoldConfig = gold.get();
    root->MainWorldConfig = world.get();
    root->Iaps = std::vector<std::string>{"store.pack"};
    // The order of entries is what is tested: sorting them by dependency would leave no forward
    // reference to resolve.
    return Package({Entry(gold), Entry(root), Entry(early), Entry(world), Entry(late)}, "7.1");
}

TEST(ModelDatabaseTest, ReferencesResolveForwardAndBackwardAndArraysKeepTheirOrder) {
    const auto database = ModelDatabase::FromBytes(SmallPackage());
    EXPECT_EQ(database->LoadErrors(), std::vector<std::string>{});
    EXPECT_EQ(database->ModelVersion(), "7.1");
    const auto& root = database->GetModel<GameModel>(std::string("GameModel"));
    const auto& world = database->GetModel<WorldModel>(std::string("main"));
    // Addresses are compared: a reference must lead to the database's own instance, not to an
    // equal copy.
    EXPECT_EQ(root.GoldConfig, &database->GetModel<RankManagerConfig>(std::string("gold")));
    EXPECT_EQ(root.MainWorldConfig, &world);
    EXPECT_EQ(root.Iaps, std::vector<std::string>{"store.pack"});
    // "early" was delivered at once, "late" a model later: the array still reads in written order.
    ASSERT_TRUE(world.IndustryConfigs());
    EXPECT_EQ(*world.IndustryConfigs(), (std::vector<const IndustryModel*>{&database->GetModel<IndustryModel>(std::string("late")),
                                                                           &database->GetModel<IndustryModel>(std::string("early"))}));
}

TEST(ModelDatabaseTest, BadEntriesAreLoggedAndListedAndTheLoadGoesOn) {
    PackageFixture::ScopedLogRecord log;
    auto first = Named<Item>("gold");
    first->TitleId.Key = "first";
    auto second = Named<Item>("gold");
    second->TitleId.Key = "second";
    auto unknown = Entry(Named<Item>("ghost"));
    // Only the type name is replaced, so the entry keeps its model name "ghost", for which the
    // world loaded before it is already waiting.
    unknown->Type = "Logic.Models.Game.Items.Ghost";
    auto world = Named<WorldModel>("main");
    auto ghost = Named<IndustryModel>("ghost");
    const auto nowhere = Named<Item>("nowhere");
    // Two kinds of missing model: "ghost" has an entry that fails, while "nowhere" has no entry at
    // all.
    world->_industryConfigs = std::vector<const IndustryModel*>{ghost.get()};
    world->SpeedBooster = nowhere.get();
    auto after = Named<Item>("after");
    const auto database = ModelDatabase::FromBytes(Package({Entry(world), Entry(first), unknown, Entry(second), Entry(after)}));

    const std::vector<std::string> expected = {
        "Unable to find ghost: Could not resolve type: Logic.Models.Game.Items.Ghost",
        "Unable to find gold: A model named gold is loaded already.",
        "nowhere model instance is not loaded",
    };
    // The order is part of the check. Failed entries are reported as they are met, and "nowhere"
    // comes last, although the first entry asks for it, because only the end of the load shows
    // that it never came.
    EXPECT_EQ(database->LoadErrors(), expected);
    EXPECT_EQ(log.Printer->Errors, expected);
    // The first of two models with one name stays; the second is refused and does not overwrite
    // it.
    EXPECT_EQ(database->GetModel<Item>(std::string("gold")).TitleId.Key, "first");
    EXPECT_NO_THROW(database->GetModel<Item>(std::string("after")));
    const auto& read = database->GetModel<WorldModel>(std::string("main"));
    // The failed entry answers its waiters with null; the name nobody loads leaves its member unset.
    EXPECT_EQ(read.IndustryConfigs(), (std::vector<const IndustryModel*>{nullptr}));
    EXPECT_EQ(read.SpeedBooster, nullptr);
    EXPECT_EQ(database->ModelVersion(), "1.0") << "bad entries do not make the package unreadable";
}

TEST(ModelDatabaseTest, AReferenceToAModelOfAnotherTypeIsNeverDelivered) {
    // The worlds name "gold" as their rank config; the package's "gold" is a plain item.
    const auto writtenAs = Named<RankManagerConfig>("gold");
    auto item = Named<Item>("gold");
    auto before = Named<WorldModel>("before");
    // Only the name "gold" reaches the package, so the mismatch of types comes to light on
    // loading.
    before->RankConfig = writtenAs.get();
    auto after = Named<WorldModel>("after");
    after->RankConfig = before->RankConfig;
    // "before" is read while "gold" is still to come, and "after" when it is already there. The
    // same mismatch therefore takes two paths: the waiting reference is left unset and its world
    // stays loaded, while the immediate one fails the whole entry.
    const auto database = ModelDatabase::FromBytes(Package({Entry(before), Entry(item), Entry(after)}));
    EXPECT_EQ(database->LoadErrors(),
              (std::vector<std::string>{
                  "Model gold is not a Logic.Models.Game.Ranks.RankManagerConfig; the reference to it is left unset.",
                  "Unable to find after: Model gold is not a Logic.Models.Game.Ranks.RankManagerConfig.",
              }));
    EXPECT_EQ(database->GetModel<WorldModel>(std::string("before")).RankConfig, nullptr);
    // The entry failed while it was being read, so no model of that name was stored.
    EXPECT_THROW(database->GetModel(std::string("after")), Platform::Error);
}

TEST(ModelDatabaseTest, LookupsAndTheContextsRefusals) {
    const auto database = ModelDatabase::FromBytes(SmallPackage());
    try {
        database->GetModel(std::string("x"));
        ADD_FAILURE();
    } catch (const Platform::Error& error) {
        EXPECT_STREQ(error.what(), "Model x not loaded!");
    }
    EXPECT_THROW(database->GetModel(std::nullopt), Platform::ArgumentNullError);
    // The name is loaded but its class doesn't fit, which is a cast error and not the "not loaded"
    // one.
    EXPECT_THROW(database->GetModel<WorldModel>(std::string("gold")), Platform::InvalidCastError);
    EXPECT_THROW(database->GetModel(std::nullopt, nullptr, [](const auto&) {}), Platform::ArgumentNullError);
    try {
        // The database can itself be asked as a serializer context, but it accepts no references
        // from outside.
        database->SetReference("GameState", nullptr);
        ADD_FAILURE();
    } catch (const Platform::NotSupportedError& error) {
        EXPECT_STREQ(error.what(), "Setting references is not supported!");
    }
    const Protobuf::TypeRow& state = Protobuf::ProtoSerializer::Instance().ResolveType("Logic.Game.GameState");
    try {
        // With the GameState row an unknown name throws at once, unlike the model lookups below,
        // which let the callback wait.
        database->GetReference(&state, "GameState", [](const auto&) {});
        ADD_FAILURE();
    } catch (const Platform::KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "Failed to get reference: GameState");
    }

    // After the load: a loaded name answers at once, a typed setter skips another class, and a
    // name asked for first waits for good.
    std::vector<std::string> seen;
    // "gold" was loaded as a RankManagerConfig, and asking for ManagerConfig still delivers it: a
    // base class is enough.
    database->GetModel<ManagerConfig>(std::string("gold"), [&](const ManagerConfig* m) { seen.push_back(*m->Name); });
    // The form with a setter stays silent on a wrong class, where the direct lookup above throws
    // InvalidCastError.
    database->GetModel<WorldModel>(std::string("gold"), [&](const WorldModel*) { seen.push_back("wrong"); });
    database->GetModel<WorldModel>(std::string("later"), [&](const WorldModel*) { seen.push_back("later"); });
    EXPECT_EQ(seen, std::vector<std::string>{"gold"});
}

TEST(ModelDatabaseTest, APackageThatCannotBeReadIsAFormatError) {
    const auto bytes = SmallPackage();
    // A cut between two fields of the package is a shorter package; any other cut is refused.
    std::vector<std::size_t> boundaries = {0};
    {
        // Walks over the top-level fields and notes the position after each one; these are the
        // lengths at which a shortened package is still well formed.
        Protobuf::ProtoReader reader(bytes, nullptr);
        while (reader.ReadFieldHeader()) {
            reader.SkipField();
            boundaries.push_back(static_cast<std::size_t>(reader.Position()));
        }
    }
    // Tries each shorter length. Only a load that succeeds is checked against the boundaries,
    // since a cut at a boundary may fail too: the one at 0 leaves no bytes, which is refused
    // below.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        const std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        const bool boundary = std::ranges::find(boundaries, cut) != boundaries.end();
        try {
            const auto database = ModelDatabase::FromBytes(part);
            EXPECT_TRUE(boundary) << "cut at " << cut;
        } catch (const Platform::FormatError&) {
            // The answer to a damaged package; a cut before the model list is one too.
        }
    }
    EXPECT_THROW(ModelDatabase::FromBytes(std::vector<std::uint8_t>{}), Platform::FormatError);

    // An entry whose data length runs past the end of the package.
    std::vector<std::uint8_t> overrun = {0x1A, 0x05, 0x1A, 0x7F, 0x01, 0x02, 0x03};
    EXPECT_THROW(ModelDatabase::FromBytes(overrun), Platform::FormatError);
    // One byte over the limit.
    const std::vector<std::uint8_t> huge(Protobuf::ProtoReader::MaxMessageBytes + 1, 0);
    EXPECT_THROW(ModelDatabase::FromBytes(huge), Platform::FormatError);
}

// A stream of zero bytes that holds none of them.
class ZeroStream final : public std::streambuf {
public:
    explicit ZeroStream(std::size_t size) : _left(size) {}

protected:
    // Offers the same buffer again and again until the count is used up. For a size of 4097 it
    // gives 4096 bytes, then 1, then the end of the stream. The returned 0 is the first character
    // of the buffer, as the streambuf contract asks, and differs from eof.
    int_type underflow() override {
        if (_left == 0) return traits_type::eof();
        const std::size_t n = std::min(_left, sizeof _buffer);
        _left -= n;
        setg(_buffer, _buffer, _buffer + n);
        return 0;
    }

private:
    std::size_t _left;
    // Zeroed once and not written afterwards, so it can be offered again without a refill.
    char _buffer[4096] = {};
};

TEST(ModelDatabaseTest, FromStreamReadsUpToTheLimit) {
    const auto bytes = SmallPackage();
    std::istringstream stream(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(ModelDatabase::FromStream(stream)->ModelVersion(), "7.1");
    ZeroStream zeros(Protobuf::ProtoReader::MaxMessageBytes + 1);
    // The stream doesn't announce its length, so the limit has to be noticed while reading.
    std::istream tooLong(&zeros);
    try {
        ModelDatabase::FromStream(tooLong);
        ADD_FAILURE();
    } catch (const Platform::FormatError& error) {
        EXPECT_STREQ(error.what(), "The config package is longer than 67108864 bytes.");
    }
}

// An empty component, needed only to have something to start the routine on.
class Host final : public Platform::Engine::Component {};

// The bytes are taken by value, so the coroutine keeps its own copy across the wait, even when the
// caller passed a temporary. The failure is thrown after the wait and so reaches whoever awaits
// the task.
Platform::Engine::Task<std::vector<std::uint8_t>> BytesNextFrame(std::vector<std::uint8_t> bytes, bool fail) {
    co_await Platform::Engine::WaitForNextFrame();
    if (fail) throw Platform::InvalidOperationError("no bytes");
    co_return bytes;
}

TEST(ModelDatabaseTest, TheTaskFormLoadsOnceTheBytesArrive) {
    Platform::Engine::HeadlessApplication app;
    auto& host = Platform::Engine::GameObject::Create("Host").AddComponent<Host>();
    std::shared_ptr<IModelDatabase> loaded;
    std::string failure;
    // The two loads run one after the other: the second task is created only when the first has
    // delivered its database.
    host.StartRoutine([&]() -> Platform::Engine::Routine {
        loaded = co_await ModelDatabase::FromBytes(BytesNextFrame(SmallPackage(), false));
        try {
            co_await ModelDatabase::FromBytes(BytesNextFrame({}, true));
        } catch (const Platform::InvalidOperationError& error) {
            failure = error.what();
        }
    });
    // The routine has started but is waiting for the next frame, so nothing is loaded yet.
    EXPECT_FALSE(loaded);
    app.Frame(0.1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ModelVersion(), "7.1");
    EXPECT_EQ(loaded->GetModel<GameModel>(std::string("GameModel")).MainWorldConfig, &loaded->GetModel<WorldModel>(std::string("main")));
    // The second load began during this frame and waits for the next one, so its failure can't
    // have arrived.
    EXPECT_EQ(failure, "");
    app.Frame(0.1);
    EXPECT_EQ(failure, "no bytes");
}

}  // namespace
