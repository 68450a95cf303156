/*
 * Exercises the object tree: sibling order, reparenting, lookup of children and components, weak
 * references and the notices sent when the hierarchy changes. Tests build small trees under the
 * fixture's application and check most results directly, because structural changes take effect
 * inside the call. Destruction is the exception: the object stays usable until Frame ends, so
 * those tests run a frame before they look at what is left. Callback order is checked through the
 * shared log, filled by Recorder and HierarchyWatcher.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/WeakRef.h"
#include "errors/Error.h"

namespace Platform::Engine {
namespace {

using Testing::CallLog;
using Testing::Host;
using Testing::Recorder;

// Not derived from Component, so that component searches and WeakRef are also tested with a type
// that says nothing about an object's lifetime.
class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class Greeter final : public Component, public IGreeter {
public:
    explicit Greeter(std::string text) : _text(std::move(text)) {}
    std::string Greet() const override { return _text; }

private:
    std::string _text;
};

// Reads its owner in its constructor.
class NameTaker final : public Component {
public:
    NameTaker() : Taken(Owner().Name()) {}
    std::string Taken;
};

// Records the hierarchy notices its object receives.
class HierarchyWatcher final : public Component {
public:
    HierarchyWatcher(CallLog& log, std::string tag) : _log(log), _tag(std::move(tag)) {}

protected:
    void OnParentChanged() override { _log.push_back(_tag + ":Parent"); }
    void OnChildrenChanged() override { _log.push_back(_tag + ":Children"); }

private:
    CallLog& _log;
    std::string _tag;
};

std::vector<std::string> ChildNames(const GameObject& object) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) names.push_back(object.Child(i).Name());
    return names;
}

class GameObjectTest : public ::testing::Test {
protected:
    // Declared before the application and so destroyed after it, because components still write
    // here during teardown.
    CallLog log;
    HeadlessApplication app;
};

TEST_F(GameObjectTest, ChildrenKeepTheirOrderAndCanBeReordered) {
    auto& root = GameObject::Create("Root");
    auto& a = GameObject::Create("A", &root);
    auto& b = GameObject::Create("B", &root);
    auto& c = GameObject::Create("C", &root);
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"A", "B", "C"}));
    // A, B, C becomes C, A, B, and moving A to the end then gives C, B, A.
    c.SetAsFirstSibling();
    a.SetAsLastSibling();
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"C", "B", "A"}));
    // With three children the highest index is 2, so 99 puts B last.
    b.SetSiblingIndex(99);  // clamped
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(a.SiblingIndex(), 1u);
    EXPECT_EQ(b.Parent(), &root);
    // Valid indices are 0 to 2; the count itself is the first one that throws.
    EXPECT_THROW(root.Child(3), IndexOutOfRangeError);
}

TEST_F(GameObjectTest, SetParentMovesAsLastChildAndRefusesCycles) {
    auto& first = GameObject::Create("First");
    auto& second = GameObject::Create("Second");
    auto& child = GameObject::Create("Child", &first);
    GameObject::Create("Existing", &second);
    child.SetParent(&second);
    EXPECT_EQ(ChildNames(second), (std::vector<std::string>{"Existing", "Child"}));
    EXPECT_EQ(first.ChildCount(), 0u);
    // A null parent makes the object a root, placed after First and Second, hence index 2 of 3.
    child.SetParent(nullptr);
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_EQ(app.RootCount(), 3u);
    EXPECT_EQ(&app.Root(2), &child);
    GameObject::Create("Grandchild", &child);
    // An object under itself or under its own descendant would form a loop that no root leads to,
    // so both are refused.
    EXPECT_THROW(child.SetParent(&child), InvalidOperationError);
    EXPECT_THROW(child.SetParent(child.FindChild("Grandchild")), InvalidOperationError);
}

TEST_F(GameObjectTest, ReparentingChangesActiveInHierarchyWithCallbacks) {
    auto& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    auto& object = GameObject::Create("Object");
    object.AddComponent<Recorder>(log, "R");
    // Moving under an inactive parent changes the effective state but not the object's own flag.
    // That costs one OnDisable, and moving out again one OnEnable, with no second Awake.
    object.SetParent(&hidden);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FALSE(object.ActiveInHierarchy());
    object.SetParent(nullptr);
    EXPECT_EQ(log, (CallLog{"R:Awake", "R:OnEnable", "R:OnDisable", "R:OnEnable"}));
}

TEST_F(GameObjectTest, FindChildByNameAndPath) {
    auto& root = GameObject::Create("Root");
    auto& panel = GameObject::Create("Panel", &root);
    auto& button = GameObject::Create("Button", &panel);
    GameObject::Create("Button", &root);
    EXPECT_EQ(root.FindChild("Panel"), &panel);
    EXPECT_EQ(root.FindChild("Panel/Button"), &button);
    // The Button directly under root is found, not the older one inside Panel. Panel holds index
    // 0, so the match is Child(1).
    EXPECT_EQ(root.FindChild("Button"), &root.Child(1));
    EXPECT_EQ(root.FindChild("Panel/Missing"), nullptr);
    EXPECT_EQ(root.FindChild(""), nullptr);
}

TEST_F(GameObjectTest, FindsComponentsByClassOrInterfaceOnTheObjectAndInChildren) {
    auto& root = GameObject::Create("Root");
    auto& inactive = GameObject::Create("Inactive", &root);
    auto& active = GameObject::Create("Active", &root);
    root.AddComponent<Host>();
    inactive.AddComponent<Greeter>("hidden");
    inactive.SetActive(false);
    active.AddComponent<Greeter>("visible");
    active.AddComponent<Greeter>("second");
    // GetComponent looks at the object itself, so the greeters in the children do not count.
    EXPECT_EQ(root.GetComponent<IGreeter>(), nullptr);
    EXPECT_NE(root.GetComponent<Host>(), nullptr);
    // Inactive is the first child, so "visible" is reached only by skipping it. Passing true
    // includes it, and "hidden" wins.
    EXPECT_EQ(root.GetComponentInChildren<IGreeter>()->Greet(), "visible");
    EXPECT_EQ(root.GetComponentInChildren<IGreeter>(true)->Greet(), "hidden");
    EXPECT_EQ(active.GetComponents<Greeter>().size(), 2u);
    // The starting object is skipped as well when it is inactive.
    EXPECT_EQ(inactive.GetComponentInChildren<Greeter>(), nullptr);
}

TEST_F(GameObjectTest, WeakRefTellsWhetherTheObjectStillExists) {
    auto& object = GameObject::Create("Object");
    auto& greeter = object.AddComponent<Greeter>("hi");
    WeakRef<GameObject> weakObject = &object;
    WeakRef<Greeter> weakGreeter = &greeter;
    WeakRef<Component> asComponent = weakGreeter;
    // An IGreeter pointer alone cannot tell when its object dies, so the component that decides it
    // is passed along.
    WeakRef<IGreeter> asInterface(&greeter, greeter);
    object.Destroy();
    EXPECT_TRUE(object.IsDestroyed());
    EXPECT_TRUE(weakObject.IsAlive());  // until the end of the frame
    EXPECT_EQ(asInterface->Greet(), "hi");
    app.Frame(0.1);
    EXPECT_FALSE(weakObject);
    EXPECT_EQ(weakGreeter.Get(), nullptr);
    EXPECT_FALSE(asComponent.IsAlive());
    // Access through a dead reference throws, whereas Get returns null for the caller to test.
    EXPECT_THROW(asInterface->Greet(), NullReferenceError);
    EXPECT_FALSE(WeakRef<GameObject>().IsAlive());
}

TEST_F(GameObjectTest, ComponentKnowsItsOwnerFromItsConstructorAndIsMadeOnlyByAddComponent) {
    auto& object = GameObject::Create("Named");
    EXPECT_EQ(object.AddComponent<NameTaker>().Taken, "Named");
    // Outside AddComponent there is no owner to give the component, so construction is refused.
    EXPECT_THROW(Host(), InvalidOperationError);
}

TEST_F(GameObjectTest, HierarchyNoticesReachMovedObjectsAndBothParentsWhateverTheirState) {
    auto& first = GameObject::Create("First");
    auto& second = GameObject::Create("Second");
    second.SetActive(false);
    first.AddComponent<HierarchyWatcher>(log, "First");
    second.AddComponent<HierarchyWatcher>(log, "Second");
    auto& child = GameObject::Create("Child", &first);
    GameObject::Create("Sibling", &first);
    child.AddComponent<HierarchyWatcher>(log, "Child");
    // One notice for each child created. Child got its own watcher after its creation, so it
    // reports nothing yet.
    EXPECT_EQ(log, (CallLog{"First:Children", "First:Children"}));
    log.clear();

    child.SetSiblingIndex(1);
    child.SetSiblingIndex(1);  // no move, no notice
    // The reorder gave 1 notice. This move gives 3, to the child and both parents, and leaving for
    // the root level gives 2, making the 6 expected entries.
    child.SetParent(&second);
    child.SetParent(&second);  // the same parent, no notice
    child.SetParent(nullptr);
    EXPECT_EQ(log, (CallLog{"First:Children", "Child:Parent", "First:Children", "Second:Children", "Child:Parent",
                            "Second:Children"}));
    log.clear();
    // First now holds only Sibling. Losing a child through destruction sends no OnChildrenChanged.
    first.Child(0).Destroy();
    app.Frame(0.1);
    EXPECT_TRUE(log.empty());
}

TEST_F(GameObjectTest, ObjectBeingDestroyedTakesNoNewChildren) {
    auto& parent = GameObject::Create("Parent");
    auto& other = GameObject::Create("Other");
    auto& recorder = parent.AddComponent<Recorder>(log, "P");
    bool refused = false;
    recorder.OnDestroyed = [&](Recorder& self) {
        // Caught inside the hook, because an exception that leaves a callback is logged by the
        // engine and would not reach the test.
        try {
            other.SetParent(&self.Owner());
        } catch (const InvalidOperationError&) {
            refused = true;
        }
    };
    parent.Destroy();
    app.Frame(0.1);
    EXPECT_TRUE(refused);
    // Other stayed a root; had it been attached, it would have gone with Parent.
    EXPECT_EQ(app.RootCount(), 1u);
}

}  // namespace
}  // namespace Platform::Engine
