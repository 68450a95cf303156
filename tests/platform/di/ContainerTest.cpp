/*
 * Pins down how the dependency container makes, shares, finds and disposes services. Many tests
 * bind a Service whose Dispose writes its name into a journal, so the order and number of
 * disposals can be read back as a list of strings. A lookup goes from the container asked up
 * through its parents, while a factory runs with the container that holds its binding. Ownership
 * follows who made the object: what a factory produced is disposed with the container, what the
 * caller handed in is left alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "di/Container.h"
#include "di/ResolutionError.h"
#include "errors/Error.h"

namespace Platform::Di {
namespace {

namespace Game {
// Nested in its own namespace so that the error text checked below has to contain a qualified
// name.
class IClock {
public:
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
};
}  // namespace Game

// A disposable service that writes its name into a shared journal when disposed.
class Service : public Game::IClock, public Game::IUpdatable, public Rx::IDisposable {
public:
    Service(std::string name, std::vector<std::string>* journal) : name(std::move(name)), _journal(journal) {}
    int Now() const override { return 42; }
    // Adds an entry on each call, so an object disposed twice would show up as a duplicate in the
    // journal.
    void Dispose() override { _journal->push_back(name); }
    std::string name;

private:
    std::vector<std::string>* _journal;
};

// Needs a clock by constructor injection.
class Consumer final {
public:
    // Keeps the clock it was given, which lets a test compare pointers and see which container
    // supplied it.
    explicit Consumer(std::shared_ptr<Game::IClock> clock) : clock(std::move(clock)) {}
    std::shared_ptr<Game::IClock> clock;
};

struct Loop final {};
struct LoopB;
// LoopA and LoopB each need the other, so neither can be made first; the cycle test rests on this
// pair.
struct LoopA final {
    std::shared_ptr<LoopB> b;
};
struct LoopB final {
    std::shared_ptr<LoopA> a;
};

// The factory runs at the first Resolve, not at Bind, and once for all the types listed: `made`
// goes from 0 to 1 over three lookups.
TEST(ContainerTest, LazySingleInstanceSharedByEveryInterface) {
    auto container = std::make_shared<Container>();
    std::vector<std::string> journal;
    int made = 0;
    container->Bind<Service, Game::IClock, Game::IUpdatable, Rx::IDisposable>([&](Container&) {
        ++made;
        return std::make_shared<Service>("service", &journal);
    });
    EXPECT_EQ(made, 0);
    auto clock = container->Resolve<Game::IClock>();
    auto updatable = container->Resolve<Game::IUpdatable>();
    auto self = container->Resolve<Service>();
    EXPECT_EQ(made, 1);
    // With several bases, the interface pointers may hold different addresses within one object.
    // Casting the Service to the same interface first makes the comparison mean "same object".
    EXPECT_EQ(clock.get(), static_cast<Game::IClock*>(self.get()));
    EXPECT_EQ(updatable.get(), static_cast<Game::IUpdatable*>(self.get()));
    EXPECT_EQ(clock->Now(), 42);
}

// BindInterfaces registers the listed interfaces without Service itself, so the clock can be
// resolved while TryResolve of Service gives null.
TEST(ContainerTest, FactoriesInjectFromTheContainerAndBindInterfacesSkipsTheOwnType) {
    Container container;
    std::vector<std::string> journal;
    container.BindInterfaces<Service, Game::IClock>([&](Container&) { return std::make_shared<Service>("s", &journal); });
    container.Bind<Consumer>([](Container& c) { return std::make_shared<Consumer>(c.Resolve<Game::IClock>()); });
    EXPECT_EQ(container.Resolve<Consumer>()->clock, container.Resolve<Game::IClock>());
    EXPECT_EQ(container.TryResolve<Service>(), nullptr);
}

TEST(ContainerTest, InstancesBoundFromOutsideIncludingAbsentOnes) {
    Container container;
    std::vector<std::string> journal;
    auto given = std::make_shared<Service>("given", &journal);
    container.BindInstance<Service, Game::IClock>(given);
    container.BindInstance<Consumer>(nullptr);  // an absent value is a binding too
    EXPECT_EQ(container.Resolve<Game::IClock>().get(), given.get());
    // A null instance that was bound on purpose is returned as null instead of raising the
    // missing-binding error, while ResolveAll leaves it out.
    EXPECT_EQ(container.Resolve<Consumer>(), nullptr);
    EXPECT_TRUE(container.ResolveAll<Consumer>().empty());
    container.Dispose();
    EXPECT_TRUE(journal.empty());  // the caller owns it
}

TEST(ContainerTest, MissingBindingNamesTheTypeAndTryResolveGivesNothing) {
    Container container;
    EXPECT_EQ(container.TryResolve<Game::IClock>(), nullptr);
    try {
        (void)container.Resolve<Game::IClock>();
        // Without this line the test would pass even if Resolve returned normally.
        FAIL() << "expected a resolution error";
    } catch (const ResolutionError& e) {
        EXPECT_EQ(e.Message(), "No binding for type Platform::Di::(anonymous namespace)::Game::IClock");
    }
}

// The nearest binding is looked up on each Resolve: `screens` gets "root" at first, then "world"
// as soon as its parent has a binding of its own.
TEST(ContainerTest, SubContainersResolveThroughParentsAndNearestBindingWins) {
    auto root = std::make_shared<Container>();
    std::vector<std::string> journal;
    root->Bind<Service, Game::IClock>([&](Container&) { return std::make_shared<Service>("root", &journal); });
    root->Bind<Consumer>([](Container& c) { return std::make_shared<Consumer>(c.Resolve<Game::IClock>()); });
    auto world = root->CreateSubContainer();
    auto screens = world->CreateSubContainer();
    EXPECT_EQ(screens->Parent(), world);
    EXPECT_EQ(screens->Resolve<Service>()->name, "root");

    world->Bind<Service, Game::IClock>([&](Container&) { return std::make_shared<Service>("world", &journal); });
    EXPECT_EQ(screens->Resolve<Service>()->name, "world");
    // A parent's binding is made in the parent, with the parent's dependencies.
    EXPECT_EQ(screens->Resolve<Consumer>()->clock, root->Resolve<Game::IClock>());
    EXPECT_EQ(root->Resolve<Service>()->name, "root");  // a child's bindings are not seen by its parent
}

TEST(ContainerTest, ResolveAllInBindingOrderOwnBindingsFirst) {
    auto root = std::make_shared<Container>();
    std::vector<std::string> journal;
    auto make = [&](const char* name) {
        // `name` is captured by value because the parameter is gone once `make` returns, before
        // the factory is run; the journal outlives that call and is captured by reference.
        return [&journal, name](Container&) { return std::make_shared<Service>(name, &journal); };
    };
    root->Bind<Service, Game::IUpdatable>(make("root"));
    auto world = root->CreateSubContainer();
    world->Bind<Service, Game::IUpdatable>(make("first"));
    world->BindInstance<Service, Game::IUpdatable>(std::make_shared<Service>("given", &journal));
    world->Bind<Service, Game::IUpdatable>(make("third"));
    std::vector<std::string> names;
    // IUpdatable has no name, so the cast goes back to the Service behind it.
    for (const auto& u : world->ResolveAll<Game::IUpdatable>()) names.push_back(dynamic_cast<Service&>(*u).name);
    // The instance given from outside keeps its place between the two factories, and the parent's
    // service comes after the child's own three.
    EXPECT_EQ(names, (std::vector<std::string>{"first", "given", "third", "root"}));
    EXPECT_THROW((void)world->Resolve<Game::IUpdatable>(), ResolutionError);  // several: ambiguous
}

// Four services take part, but two are disposed by `world`: "caller's" was handed in and
// "parent's" was made by `root`, so neither may appear in the journal.
TEST(ContainerTest, DisposeReleasesOnlyWhatItMadeNewestFirst) {
    auto root = std::make_shared<Container>();
    std::vector<std::string> journal;
    root->Bind<Service>([&](Container&) { return std::make_shared<Service>("parent's", &journal); });
    auto world = root->CreateSubContainer();
    world->BindInstance<Service, Game::IClock>(std::make_shared<Service>("caller's", &journal));
    world->Bind<Consumer>([](Container& c) { return std::make_shared<Consumer>(c.Resolve<Game::IClock>()); });
    // "outer" is made after "inner", which it needs: disposed first.
    world->Bind<Service, Game::IUpdatable>([&](Container& c) {
        (void)c.Resolve<Rx::IDisposable>();
        // By this point "inner" has been made by the lookup above, so creation order is inner,
        // outer and disposal order is the reverse. That keeps a dependency alive until the object
        // needing it is gone.
        return std::make_shared<Service>("outer", &journal);
    });
    // This is the one binding in `world` that lists IDisposable, so the lookup inside the "outer"
    // factory is not ambiguous.
    world->BindInterfaces<Service, Rx::IDisposable>([&](Container&) { return std::make_shared<Service>("inner", &journal); });
    (void)world->Resolve<Consumer>();
    (void)world->Resolve<Game::IUpdatable>();
    (void)root->Resolve<Service>();
    world->UnbindAll();  // bindings go; what was made is still disposed
    EXPECT_EQ(world->TryResolve<Game::IUpdatable>(), nullptr);
    world->Dispose();
    EXPECT_EQ(journal, (std::vector<std::string>{"outer", "inner"}));
    // A second Dispose must add nothing, so the journal still holds 2 entries.
    world->Dispose();
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(root->Resolve<Service>()->name, "parent's");
}

// Failing is resolved last and so is disposed first. Its error has to be held back until "older"
// is disposed too, and then reach the caller; afterwards the container no longer resolves Service.
TEST(ContainerTest, AFailingDisposeDoesNotStopTheOthers) {
    class Failing final : public Rx::IDisposable {
    public:
        void Dispose() override { throw InvalidOperationError("cannot"); }
    };
    Container container;
    std::vector<std::string> journal;
    container.Bind<Service>([&](Container&) { return std::make_shared<Service>("older", &journal); });
    container.Bind<Failing>([](Container&) { return std::make_shared<Failing>(); });
    (void)container.Resolve<Service>();
    (void)container.Resolve<Failing>();
    EXPECT_THROW(container.Dispose(), InvalidOperationError);
    EXPECT_EQ(journal, (std::vector<std::string>{"older"}));
    EXPECT_EQ(container.TryResolve<Service>(), nullptr);
}

// Resolving LoopA asks for LoopB, whose factory asks for LoopA while it is still being made. The
// container has to notice this and name the whole chain, where plain recursion would exhaust the
// stack.
TEST(ContainerTest, CycleIsReportedInsteadOfRecursingAndFactoryFailuresPropagate) {
    Container container;
    container.Bind<LoopA>([](Container& c) { return std::make_shared<LoopA>(LoopA{c.Resolve<LoopB>()}); });
    container.Bind<LoopB>([](Container& c) { return std::make_shared<LoopB>(LoopB{c.Resolve<LoopA>()}); });
    try {
        (void)container.Resolve<LoopA>();
        FAIL() << "expected a resolution error";
    } catch (const ResolutionError& e) {
        EXPECT_EQ(e.Message(),
                  "Circular dependency while resolving Platform::Di::(anonymous namespace)::LoopA -> "
                  "Platform::Di::(anonymous namespace)::LoopB -> Platform::Di::(anonymous namespace)::LoopA");
    }

    int attempts = 0;
    container.Bind<Loop>([&](Container&) -> std::shared_ptr<Loop> {
        // The first attempt throws and the second succeeds. The mark that says "being made" must
        // therefore be cleared when a factory throws, or the retry would be reported as a cycle.
        if (++attempts == 1) throw InvalidOperationError("not yet");
        return std::make_shared<Loop>();
    });
    EXPECT_THROW((void)container.Resolve<Loop>(), InvalidOperationError);
    EXPECT_NE(container.Resolve<Loop>(), nullptr);  // a failed factory is tried again, not a cycle
    // A factory that returns null is an error, unlike a null passed to BindInstance.
    container.Bind<Consumer>([](Container&) { return std::shared_ptr<Consumer>(); });
    EXPECT_THROW((void)container.Resolve<Consumer>(), ResolutionError);
}

// A container on the stack has no shared owner, so a child could not hold a shared pointer to it
// as its parent. A null factory is refused at Bind, before anything tries to resolve it.
TEST(ContainerTest, SubContainerNeedsASharedParent) {
    Container plain;
    EXPECT_THROW((void)plain.CreateSubContainer(), InvalidOperationError);
    EXPECT_THROW(plain.Bind<Loop>(nullptr), ArgumentNullError);
}

}  // namespace
}  // namespace Platform::Di
