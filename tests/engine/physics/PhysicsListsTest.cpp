/*
 * Checks that the collider, trigger and watcher lists kept by the physics match the state of the
 * world after any mix of changes. RandomScene owns a world and makes one random change per call;
 * after each, FullScan gathers the three sets afresh from all objects and the test compares them
 * with the lists. The random numbers come from a fixed seed, so a failure can be run again from
 * the seed in its message. Two further tests use small fixed scenes: one for the choice between
 * equally near boxes, one for what a watcher remembers while switched off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "support/TestWorld.h"

using testing_support::TestWorld;

namespace {

using ColliderSet = std::set<const engine::Collider*>;

// What the lists must hold, found the slow way: every enabled collider on an active object of
// every loaded scene.
struct FullScan {
    // A trigger or watcher is in "all" as well, and one collider can be in all three sets.
    ColliderSet all, triggers, watchers;

    explicit FullScan(engine::World& world) {
        for (engine::GameObject* o : world.AllObjects())
            if (o->activeInHierarchy())
                for (engine::Collider* c : o->GetComponents<engine::Collider>())
                    if (c->enabled()) {
                        all.insert(c);
                        if (c->isTrigger())
                            triggers.insert(c);
                        if (c->IsWatcher())
                            watchers.insert(c);
                    }
    }
};

// Turns a list into a set, so the comparison is about which colliders are held and not about their
// order, which changes as colliders leave and return.
ColliderSet AsSet(const engine::ColliderList& list) {
    return {list.items().begin(), list.items().end()};
}

// Random scenes built and changed through the world as the game does it: objects made at the
// root or under others (some inside a construction), switched off and on, colliders enabled
// and disabled and their kind changed, objects and colliders destroyed now or at the end of
// the frame, objects moved under other parents, across scenes and into the surviving scene,
// and a whole scene unloaded.
class RandomScene {
  public:
    explicit RandomScene(std::uint32_t seed) : random_(seed) {}

    // Makes one change out of ten equally likely kinds. With nothing alive to pick, the change
    // does nothing. The default case runs a frame, which is also what carries out the destructions
    // put off by Destroy.
    void Change() {
        switch (Pick(10)) {
            case 0:
                Make();
                break;
            case 1:
                if (auto* o = AnyObject())
                    o->SetActive(!o->activeSelf());
                break;
            case 2:
                if (auto* c = AnyCollider())
                    c->SetEnabled(!c->enabled());
                break;
            case 3:
                if (auto* c = AnyCollider())
                    Pick(2) ? c->SetTrigger(!c->isTrigger())
                            : c->SetWatchesTriggers(!c->watchesTriggers());
                break;
            case 4:
                if (auto* o = AnyObject())
                    Pick(2) ? t.world.Destroy(o) : t.world.DestroyImmediate(o);
                break;
            case 5:
                if (auto* c = AnyCollider())
                    Pick(2) ? t.world.Destroy(c) : t.world.DestroyImmediate(c);
                break;
            case 6:
                Reparent();
                break;
            case 7:
                // The extra one-in-eight draw makes this happen in about one change of 80, or some
                // five times in a run of 400.
                if (auto* o = AnyObject(); o && Pick(8) == 0)
                    t.world.DontDestroyOnLoad(*o);
                break;
            case 8:
                SwapSecondScene();
                break;
            default:
                t.Step();
                break;
        }
    }

    // Public because the test reads the physics and scans the world through it. Declared before
    // the vectors of references, it is destroyed after them.
    TestWorld t;

  private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // The kind is set after AddComponent, when the collider of an active object may already be
    // listed, so the lists have to follow a change of kind from the start. Centres fall on whole
    // steps from 0 to 4.
    engine::Collider& AddCollider(engine::GameObject& o) {
        auto& c = o.AddComponent<engine::Collider>();
        c.SetTrigger(Pick(3) == 0);
        c.SetWatchesTriggers(Pick(2) == 0);
        c.center = {static_cast<float>(Pick(5)), 0.0f, static_cast<float>(Pick(5))};
        colliders_.emplace_back(&c);
        return c;
    }

    void Make() {
        engine::GameObject* parent = Pick(2) ? AnyObject() : nullptr;
        // Builds one object with up to two colliders, under the chosen parent or at the root of
        // one of the loaded scenes. One in four is switched off after its colliders were added, so
        // these must drop out again.
        auto build = [&] {
            auto& o = parent ? t.world.CreateObject("o", &parent->transform())
                             : t.world.CreateObjectIn("o", second_ && Pick(2) ? *second_ : t.scene);
            objects_.emplace_back(&o);
            for (int i = Pick(3); i > 0; --i)
                AddCollider(o);
            if (Pick(4) == 0)
                o.SetActive(false);
        };
        if (Pick(3) == 0) {
            // Two objects share one scope, and their components are created when it closes. An
            // object switched off inside it is then already inactive at that moment.
            engine::ConstructionScope construction;
            build();
            build();
        } else {
            build();
        }
    }

    // One call in four moves the child to the root. The two picks are independent, so the parent
    // can turn out to be the child itself or something below it.
    void Reparent() {
        engine::GameObject* child = AnyObject();
        engine::GameObject* parent = Pick(4) ? AnyObject() : nullptr;
        if (child)
            child->transform().SetParent(parent ? &parent->transform() : nullptr, Pick(2) == 0);
    }

    void SwapSecondScene() {
        if (second_) {
            t.world.RemoveScene(*second_);
            // The scene is gone after RemoveScene. Make and the next swap both test this pointer,
            // so it must be cleared.
            second_ = nullptr;
        } else {
            second_ = &t.world.AddScene("Second", 1);
        }
    }

    // Objects also vanish with their parents or their scene, without word to this class, so dead
    // references are swept out before each pick. The test for empty is needed as well: Pick(0)
    // would ask for a number between 0 and -1.
    engine::GameObject* AnyObject() {
        std::erase_if(objects_, [](const auto& ref) { return !ref; });
        return objects_.empty() ? nullptr : objects_[Pick(static_cast<int>(objects_.size()))].get();
    }

    engine::Collider* AnyCollider() {
        std::erase_if(colliders_, [](const auto& ref) { return !ref; });
        return colliders_.empty() ? nullptr
                                  : colliders_[Pick(static_cast<int>(colliders_.size()))].get();
    }

    std::mt19937 random_;
    std::vector<engine::Ref<engine::GameObject>> objects_;
    std::vector<engine::Ref<engine::Collider>> colliders_;
    engine::Scene* second_ = nullptr;
};

TEST(PhysicsLists, HoldWhatAFullScanFindsThroughRandomChanges) {
    // Makes 40 runs of 400 changes and compares after every change, so the message names the one
    // that broke the lists, not a later one.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        RandomScene scene(seed);
        const engine::Physics& physics = scene.t.world.physics();
        for (int change = 0; change < 400; ++change) {
            scene.Change();
            const FullScan scan(scene.t.world);
            ASSERT_EQ(AsSet(physics.colliders()), scan.all)
                << "seed " << seed << " change " << change;
            ASSERT_EQ(AsSet(physics.triggers()), scan.triggers) << "seed " << seed;
            ASSERT_EQ(AsSet(physics.watchers()), scan.watchers) << "seed " << seed;
        }
    }
}

TEST(PhysicsLists, OfTwoEqualBoxesTheOlderIsHitWhateverTheListOrder) {
    TestWorld t;
    // Neither box is moved or resized, so they coincide and the ray enters both at the same
    // distance. Age is then what separates them.
    auto& older = t.Create("older").AddComponent<engine::Collider>();
    t.Create("younger").AddComponent<engine::Collider>();
    // Leaving and coming back moves the older one behind the younger in the list.
    older.SetEnabled(false);
    older.SetEnabled(true);
    const engine::Ray down{{0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}};
    auto hit = t.world.physics().Raycast(down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &older);
}

struct ExitCounter : engine::Component {
    int exits = 0;
    void OnTriggerExit(engine::Collider&) override { ++exits; }
};

TEST(PhysicsLists, AWatcherSwitchedOffOverAFrameForgetsTheTriggerItWasIn) {
    TestWorld t;
    // The field and the sheep both stand at the origin, so the first step already puts the watcher
    // inside the trigger.
    t.Create("field").AddComponent<engine::Collider>().SetTrigger(true);
    auto& sheep = t.Create("sheep");
    sheep.AddComponent<engine::Collider>().SetWatchesTriggers(true);
    auto& counter = sheep.AddComponent<ExitCounter>();
    t.Step();
    sheep.transform().localPosition = {5.0f, 0.0f, 0.0f};
    t.Step();
    EXPECT_EQ(counter.exits, 1);
    sheep.transform().localPosition = {0.0f, 0.0f, 0.0f};
    t.Step();
    // The step while the sheep is off is what makes it forget the field. It then moves away and
    // comes back on outside, so no exit is due and the count stays at the 1 from the first
    // departure.
    sheep.SetActive(false);
    t.Step();
    sheep.transform().localPosition = {5.0f, 0.0f, 0.0f};
    sheep.SetActive(true);
    t.Step();
    EXPECT_EQ(counter.exits, 1);
}

}  // namespace
