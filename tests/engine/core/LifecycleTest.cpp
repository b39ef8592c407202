// Tests of the component call-backs' order, construction, destruction and shared instances.

#include <gtest/gtest.h>

#include "engine/core/SharedInstance.h"
#include "engine/render/Camera.h"
#include "support/TestWorld.h"

using testing_support::Journal;
using testing_support::TestWorld;

namespace {

// Steps small worlds frame by frame and checks when components get their call-backs, when
// destruction takes effect, what outlives a scene and in which order components are found. Probe
// writes each call-back under its own name into a Journal held by reference, so a single list
// shows the order across several objects. Tests declare the journal before the world, which makes
// it outlive the components that refer to it.
class Probe : public engine::Component {
  public:
    Probe(Journal& j, std::string name) : journal(j), name(std::move(name)) {}
    Journal& journal;
    std::string name;
    void OnCreate() override { journal.Add(name + ".create"); }
    void OnEnable() override { journal.Add(name + ".enable"); }
    void OnFirstFrame() override { journal.Add(name + ".first"); }
    void OnFrame() override { journal.Add(name + ".frame"); }
    void OnDisable() override { journal.Add(name + ".disable"); }
    void OnDestroy() override { journal.Add(name + ".destroy"); }
};

// Creates another probe during its first frame.
class Spawner : public engine::Component {
  public:
    explicit Spawner(Journal& j) : journal(j) {}
    Journal& journal;
    // Runs while the world is still going through its first frames. The new probe's create and
    // enable are journalled inside this call, before it returns; its own first frame is left to
    // the world.
    void OnFirstFrame() override {
        journal.Add("spawner.first");
        auto& o = engine::World::Current().CreateObject("child");
        o.AddComponent<Probe>(journal, "spawned");
    }
};

TEST(Lifecycle, CallBacksComeInOrderForOneComponent) {
    Journal j;
    TestWorld t;
    auto& o = t.Create("a");
    o.AddComponent<Probe>(j, "a");
    // No step has run yet: adding the component to an active object is enough to create and enable
    // it.
    EXPECT_EQ(j.entries, (std::vector<std::string>{"a.create", "a.enable"}));
    t.Step(2);
    t.world.Destroy(&o);
    EXPECT_EQ(j.entries.back(), "a.frame") << "destruction waits for the end of the frame";
    t.Step();
    // Two steps give a.first and two a.frame. The third step still runs a frame for the object
    // already marked for destruction, and only then come a.disable and a.destroy.
    EXPECT_EQ(j.entries,
              (std::vector<std::string>{"a.create", "a.enable", "a.first", "a.frame", "a.frame",
                                        "a.frame", "a.disable", "a.destroy"}));
}

TEST(Lifecycle, ConstructionDefersCreationUntilTheHierarchyIsComplete) {
    Journal j;
    TestWorld t;
    {
        // Holds the call-backs back until the closing brace, so both components exist before
        // either is created. They then run object by object, parent first, with each object's
        // create and enable together.
        engine::ConstructionScope scope;
        auto& root = t.Create("root");
        root.AddComponent<Probe>(j, "root");
        auto& child = t.Create("child", &root.transform());
        child.AddComponent<Probe>(j, "child");
        EXPECT_TRUE(j.entries.empty());
    }
    EXPECT_EQ(j.entries, (std::vector<std::string>{"root.create", "root.enable", "child.create",
                                                   "child.enable"}));
}

TEST(Lifecycle, FirstFramesRunInCreationOrderIncludingThoseCreatedDuringThePhase) {
    Journal j;
    TestWorld t;
    t.Create("b").AddComponent<Spawner>(j);
    t.Create("c").AddComponent<Probe>(j, "c");
    t.Step();
    // c is created (and enabled) at once; the spawner's first frame comes first, and the probe it
    // spawns has its first frame in the same phase, after c's.
    EXPECT_EQ(j.entries, (std::vector<std::string>{"c.create", "c.enable", "spawner.first",
                                                   "spawned.create", "spawned.enable", "c.first",
                                                   "spawned.first", "c.frame", "spawned.frame"}));
}

TEST(Lifecycle, SwitchingOffDisablesAndSwitchingOnEnablesWithoutANewFirstFrame) {
    Journal j;
    TestWorld t;
    auto& parent = t.Create("parent");
    auto& child = t.Create("child", &parent.transform());
    child.AddComponent<Probe>(j, "c");
    t.Step();
    // Drops the create, enable, first and frame entries of the first step, so the list below shows
    // the switching alone.
    j.entries.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // This step adds nothing, as the child is off through its parent; the single c.frame comes
    // from the step after switching on.
    t.Step();
    parent.SetActive(true);
    t.Step();
    EXPECT_EQ(j.entries, (std::vector<std::string>{"c.disable", "c.enable", "c.frame"}));
}

TEST(Lifecycle, ComponentsOfAnInactiveObjectAreCreatedWhenItIsSwitchedOn) {
    Journal j;
    TestWorld t;
    auto& o = t.Create("o");
    // Has to come before AddComponent, which would otherwise create the component at once.
    o.SetActive(false);
    o.AddComponent<Probe>(j, "p");
    t.Step();
    EXPECT_TRUE(j.entries.empty());
    o.SetActive(true);
    t.Step();
    EXPECT_EQ(j.entries, (std::vector<std::string>{"p.create", "p.enable", "p.first", "p.frame"}));
}

TEST(Lifecycle, DestroyedObjectsReadAsNone) {
    TestWorld t;
    auto& o = t.Create("o");
    engine::Ref<engine::GameObject> ref = &o;
    engine::Ref<engine::Transform> tr = &o.transform();
    // Takes effect without a step. From here the plain reference o must not be used; only the Refs
    // can still be asked.
    t.world.DestroyImmediate(&o);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(tr);
    EXPECT_EQ(t.world.Find("o"), nullptr);
}

TEST(Lifecycle, DestroyingAParentTakesItsChildrenAtTheEndOfTheFrame) {
    Journal j;
    TestWorld t;
    auto& parent = t.Create("parent");
    auto& child = t.Create("child", &parent.transform());
    child.AddComponent<Probe>(j, "c");
    engine::Ref<engine::GameObject> childRef = &child;
    t.world.Destroy(&parent);
    // Destroy has only marked the tree, so the child stays reachable until the step ends.
    EXPECT_TRUE(childRef);
    t.Step();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(j.entries.back(), "c.destroy");
}

// The shared-instance rule: the first live instance wins; a destroyed one counts as none.
class Shared : public engine::Component, public engine::SharedInstance<Shared> {
  public:
    // The claim is made on creation, so the order in which components are added decides which one
    // wins.
    void OnCreate() override { ClaimSharedInstance(); }
};

// The base is a template over the class itself, so this class has an Instance separate from that
// of Shared.
class SurvivingShared : public engine::Component, public engine::SharedInstance<SurvivingShared> {
  public:
    void OnCreate() override { ClaimSharedInstance(/*surviveLoads=*/true); }
    void OnDestroy() override { ReleaseSharedInstance(); }
};

TEST(Lifecycle, ASecondSharedInstanceDestroysItselfAndADestroyedOneIsReplaced) {
    TestWorld t;
    auto& first = t.Create("first");
    first.AddComponent<Shared>();
    auto& second = t.Create("second");
    // Taken before the component is added, since the losing claim brings down the whole object and
    // a plain reference could not tell that it is gone.
    engine::Ref<engine::GameObject> secondRef = &second;
    second.AddComponent<Shared>();
    t.Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(&Shared::Instance->gameObject(), &first);
    t.world.DestroyImmediate(&first);
    EXPECT_FALSE(Shared::Instance);
    auto& third = t.Create("third");
    third.AddComponent<Shared>();
    // Needs no step: the destroyed first instance already reads as none, so the third claim
    // succeeds inside AddComponent.
    EXPECT_EQ(&Shared::Instance->gameObject(), &third);
}

TEST(Lifecycle, ASurvivingSharedInstanceOutlivesItsSceneAndALoserDoesNot) {
    TestWorld t;
    auto& winner = t.Create("winner");
    winner.AddComponent<SurvivingShared>();
    auto& loser = t.Create("loser");
    engine::Ref<engine::GameObject> loserRef = &loser;
    loser.AddComponent<SurvivingShared>();
    t.Step();
    EXPECT_FALSE(loserRef);
    // The winner was created in this scene, so finding it afterwards shows that its claim moved it
    // out.
    t.world.RemoveScene(t.scene);
    EXPECT_NE(t.world.Find("winner"), nullptr);
    // Removing the scene no longer reaches the winner, so it is destroyed by hand to show that
    // Instance then reads as none.
    t.world.DestroyImmediate(&winner);
    EXPECT_FALSE(SurvivingShared::Instance);
}

TEST(Lifecycle, ObjectsMarkedToSurviveLeaveTheirScene) {
    TestWorld t;
    auto& keep = t.Create("keep");
    auto& child = t.Create("child", &keep.transform());
    t.world.DontDestroyOnLoad(child);  // the whole tree from its root survives
    t.world.RemoveScene(t.scene);
    EXPECT_NE(t.world.Find("keep"), nullptr);
    EXPECT_NE(t.world.Find("child"), nullptr);
}

TEST(Lifecycle, FindingComponentsFollowsHierarchyOrder) {
    TestWorld t;
    auto& root = t.Create("root");
    auto& a = t.Create("a", &root.transform());
    auto& a1 = t.Create("a1", &a.transform());
    auto& b = t.Create("b", &root.transform());
    // One camera sits two levels below the root, under a, and the other one level below, on b. The
    // deeper one is found first because the search finishes a's branch before it turns to b.
    auto& ca1 = a1.AddComponent<engine::Camera>();
    auto& cb = b.AddComponent<engine::Camera>();
    EXPECT_EQ(root.GetComponentInChildren<engine::Camera>(), &ca1);
    EXPECT_EQ(root.GetComponentsInChildren<engine::Camera>(),
              (std::vector<engine::Camera*>{&ca1, &cb}));
    // The upward search starts at the object itself, so a1 finds its own camera, while a finds
    // none: the camera below it does not count.
    EXPECT_EQ(a1.GetComponentInParent<engine::Camera>(), &ca1);
    EXPECT_EQ(a.GetComponentInParent<engine::Camera>(), nullptr);
    // Switching a off also makes a1 inactive in the hierarchy, so the search with true passes over
    // its camera and reaches b's.
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<engine::Camera>(true), &cb);
}

}  // namespace
