/*
 * Checks the moment and the order in which a component gets its lifecycle callbacks, by comparing
 * exact sequences that Recorder components write into one shared log. A test creates objects in
 * the fixture's application, attaches Recorders and steps time by hand with Frame. Awake and
 * OnEnable arrive inside the call that adds or activates, Start waits for a frame, and destruction
 * waits for the end of one. Several tests clear the log after their setup, so that the comparison
 * covers just the step under test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Time.h"
#include "engine/WeakRef.h"
#include "errors/Error.h"
#include "log/EngineLog.h"

namespace Platform::Engine {
namespace {

using Testing::CallLog;
using Testing::Recorder;

class ComponentLifecycleTest : public ::testing::Test {
protected:
    CallLog log;  // outlives the application, whose teardown still records
    HeadlessApplication app;
};

// The second frame shows that Start runs once: 2 entries from adding, 3 from the first frame and 2
// from the second make the 7 expected ones.
TEST_F(ComponentLifecycleTest, AwakeAndOnEnableInsideAddStartBeforeFirstUpdateInNextFrame) {
    auto& object = GameObject::Create("A");
    object.AddComponent<Recorder>(log, "A");
    EXPECT_EQ(log, (CallLog{"A:Awake", "A:OnEnable"}));
    app.Frame(0.1);
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"A:Awake", "A:OnEnable", "A:Start", "A:Update", "A:LateUpdate", "A:Update",
                            "A:LateUpdate"}));
}

TEST_F(ComponentLifecycleTest, InactiveObjectWakesOnFirstActivationParentsFirst) {
    auto& parent = GameObject::Create("P");
    // The parent is off before either Recorder is added, so adding them wakes nothing and the
    // frame below must leave the log empty.
    parent.SetActive(false);
    auto& child = GameObject::Create("C", &parent);
    parent.AddComponent<Recorder>(log, "P");
    child.AddComponent<Recorder>(log, "C");
    app.Frame(0.1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());

    // Activation finishes one object before going down to the next: P gets both Awake and OnEnable
    // before C gets either.
    parent.SetActive(true);
    EXPECT_EQ(log, (CallLog{"P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable"}));
    log.clear();
    // Going off and on again repeats OnDisable and OnEnable but not Awake.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(log, (CallLog{"P:OnDisable", "C:OnDisable", "P:OnEnable", "C:OnEnable"}));
    log.clear();
    // A frame completes one kind of callback for both components before it begins the next, so
    // C:Start comes before P:Update.
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"P:Start", "C:Start", "P:Update", "C:Update", "P:LateUpdate", "C:LateUpdate"}));
}

TEST_F(ComponentLifecycleTest, ActiveSelfOfChildKeepsItInactiveUnderActiveParent) {
    auto& parent = GameObject::Create("P");
    auto& child = GameObject::Create("C", &parent);
    child.AddComponent<Recorder>(log, "C");
    child.SetActive(false);
    // C is already off by its own flag, so its effective state does not change when the parent
    // toggles, and neither call adds an entry.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_TRUE(child.ActiveSelf() == false && !child.ActiveInHierarchy());
    EXPECT_EQ(log, (CallLog{"C:Awake", "C:OnEnable", "C:OnDisable"}));
}

TEST_F(ComponentLifecycleTest, ComponentCreatedDuringUpdateStartsInTheNextFrame) {
    auto& spawner = GameObject::Create("S").AddComponent<Recorder>(log, "S");
    spawner.OnUpdate = [&](Recorder& self) {
        // The frame count is 1 during the first Frame. Without this check the second frame would
        // add another component and spoil the sequence.
        if (Time::FrameCount() != 1) return;
        self.Owner().AddComponent<Recorder>(log, "New");
        log.push_back("after add");
    };
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"S:Awake", "S:OnEnable", "S:Start", "S:Update", "New:Awake", "New:OnEnable", "after add",
                            "S:LateUpdate"}));
    log.clear();
    app.Frame(0.1);
    // The pending Start runs ahead of the whole update pass, so New:Start comes even before
    // S:Update of the older component.
    EXPECT_EQ(log, (CallLog{"New:Start", "S:Update", "New:Update", "S:LateUpdate", "New:LateUpdate"}));
}

TEST_F(ComponentLifecycleTest, StartWaitsUntilTheComponentIsActive) {
    auto& object = GameObject::Create("A");
    object.AddComponent<Recorder>(log, "A");
    // Start is still pending here. The inactive frame must neither run it nor drop it, since it is
    // expected after reactivation.
    object.SetActive(false);
    app.Frame(0.1);
    object.SetActive(true);
    log.clear();
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"A:Start", "A:Update", "A:LateUpdate"}));
}

TEST_F(ComponentLifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto& parent = GameObject::Create("P");
    auto& child = GameObject::Create("C", &parent);
    auto& p = parent.AddComponent<Recorder>(log, "P");
    child.AddComponent<Recorder>(log, "C");
    app.Frame(0.1);
    log.clear();
    // The weak references are taken before the frame because parent and child are gone after it,
    // and the plain references may not be used then.
    WeakRef<GameObject> weakParent = &parent;
    WeakRef<GameObject> weakChild = &child;
    p.OnUpdate = [](Recorder& self) { self.Owner().Destroy(); };
    app.Frame(0.1);
    // Destruction takes two passes over the subtree, OnDisable for both and then OnDestroy for
    // both, so C is already disabled when P:OnDestroy runs.
    EXPECT_EQ(log, (CallLog{"P:Update", "C:Update", "P:LateUpdate", "C:LateUpdate", "P:OnDisable", "C:OnDisable",
                            "P:OnDestroy", "C:OnDestroy"}));
    EXPECT_FALSE(weakParent.IsAlive());
    EXPECT_FALSE(weakChild.IsAlive());
    EXPECT_EQ(app.RootCount(), 0u);
}

TEST_F(ComponentLifecycleTest, ObjectThatNeverWokeGetsNoCallbacksWhenDestroyed) {
    auto& object = GameObject::Create("A");
    // Switched off before the component is added, so Awake never runs and no OnDestroy is owed for
    // it.
    object.SetActive(false);
    object.AddComponent<Recorder>(log, "A");
    object.Destroy();
    app.Frame(0.1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(app.RootCount(), 0u);
}

TEST_F(ComponentLifecycleTest, InactiveAwokenObjectGetsOnlyOnDestroy) {
    auto& object = GameObject::Create("A");
    object.AddComponent<Recorder>(log, "A");
    // This call already delivers OnDisable, which is why destruction adds OnDestroy alone.
    object.SetActive(false);
    log.clear();
    object.Destroy();
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"A:OnDestroy"}));
}

TEST_F(ComponentLifecycleTest, DestroyingOneComponentKeepsItsObject) {
    auto& object = GameObject::Create("A");
    auto& first = object.AddComponent<Recorder>(log, "1");
    object.AddComponent<Recorder>(log, "2");
    app.Frame(0.1);
    log.clear();
    // The component is marked at once but still gets Update and LateUpdate in the coming frame.
    first.Destroy();
    EXPECT_TRUE(first.IsDestroyed());
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"1:Update", "2:Update", "1:LateUpdate", "2:LateUpdate", "1:OnDisable", "1:OnDestroy"}));
    EXPECT_EQ(object.ComponentCount(), 1u);
    log.clear();
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"2:Update", "2:LateUpdate"}));
}

// Every callback may destroy its own object (or the object's parent); the memory is released
// only after the callbacks have returned.
TEST_F(ComponentLifecycleTest, ObjectsMayDestroyThemselvesFromAnyCallback) {
    const std::vector<std::string> hooks{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"};
    for (const auto& hook : hooks) {
        SCOPED_TRACE(hook);
        log.clear();
        auto& parent = GameObject::Create("Parent");
        auto& object = GameObject::Create("Self", &parent);
        // Adding to an active object would run Awake before the recorder is returned, too early
        // for the hooks set below.
        object.SetActive(false);
        auto& recorder = object.AddComponent<Recorder>(log, "R");
        Recorder::Hook destroy = [](Recorder& self) {
            // The parent's request covers an object that is already marked. SetName would touch
            // released memory if either call deleted at once.
            self.Owner().Destroy();
            self.Owner().Parent()->Destroy();
            self.Owner().SetName("still usable");
        };
        if (hook == "Awake") recorder.OnAwake = destroy;
        if (hook == "OnEnable") recorder.OnEnabled = destroy;
        if (hook == "Start") recorder.OnStart = destroy;
        if (hook == "Update") recorder.OnUpdate = destroy;
        if (hook == "LateUpdate") recorder.OnLateUpdate = destroy;
        if (hook == "OnDisable") recorder.OnDisabled = destroy;
        if (hook == "OnDestroy") recorder.OnDestroyed = destroy;
        WeakRef<Recorder> weak = &recorder;
        // Hooks for Awake and OnEnable fire inside this call, those for Start, Update and
        // LateUpdate in the frame after it.
        object.SetActive(true);
        app.Frame(0.1);
        // These two hooks run only once a destruction is under way, so the recorder is still alive
        // until the parent is destroyed here.
        if (hook == "OnDisable" || hook == "OnDestroy") {
            EXPECT_TRUE(weak.IsAlive());
            parent.Destroy();
            app.Frame(0.1);
        }
        EXPECT_FALSE(weak.IsAlive());
        EXPECT_EQ(app.RootCount(), 0u);
        EXPECT_EQ(log.back(), "R:OnDestroy");
    }
}

TEST_F(ComponentLifecycleTest, ObjectsDestroyedFromOnDestroyGoInTheSameFrame) {
    auto& first = GameObject::Create("First").AddComponent<Recorder>(log, "First");
    auto& second = GameObject::Create("Second").AddComponent<Recorder>(log, "Second");
    first.OnDestroyed = [&](Recorder&) {
        // The request comes while First is being destroyed, so the same pass has to pick it up
        // instead of leaving it for the next frame.
        second.Owner().Destroy();
        // A new object made during destruction lives on.
        GameObject::Create("Made in OnDestroy");
    };
    first.Owner().Destroy();
    app.Frame(0.1);
    // An assertion, because Root(0) below needs that one root to exist.
    ASSERT_EQ(app.RootCount(), 1u);
    EXPECT_EQ(app.Root(0).Name(), "Made in OnDestroy");
    EXPECT_EQ(log.back(), "Second:OnDestroy");
}

TEST_F(ComponentLifecycleTest, ObjectsOfOneBatchReachEachOtherDuringDestruction) {
    auto& first = GameObject::Create("First").AddComponent<Recorder>(log, "First");
    auto& second = GameObject::Create("Second").AddComponent<Recorder>(log, "Second");
    Recorder* other = &first;
    // First has had its OnDestroy by now, yet its owner's name must be readable: the batch is
    // released only after its last callback.
    second.OnDestroyed = [&](Recorder&) { log.push_back("reads " + other->Owner().Name()); };
    first.Owner().Destroy();
    second.Owner().Destroy();
    app.Frame(0.1);
    EXPECT_EQ(log.back(), "reads First");
}

TEST_F(ComponentLifecycleTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    ScopedEngineLogCapture capture;
    auto& failing = GameObject::Create("A").AddComponent<Recorder>(log, "A");
    GameObject::Create("B").AddComponent<Recorder>(log, "B");
    failing.OnUpdate = [](Recorder&) { throw InvalidOperationError("update failed"); };
    app.Frame(0.1);
    EXPECT_TRUE(capture.Contains("update failed"));
    // Recorder logs before it runs the hook, so A:Update is present although the hook throws. The
    // six earlier entries, Awake, OnEnable and Start of both, are left out.
    EXPECT_EQ(std::vector<std::string>(log.end() - 4, log.end()),
              (CallLog{"A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"}));
}

}  // namespace
}  // namespace Platform::Engine
