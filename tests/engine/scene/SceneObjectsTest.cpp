#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "support/TestWorld.h"

namespace {

std::vector<std::string> Names(const engine::World& world) {
    std::vector<std::string> names;
    for (const engine::GameObject* o : world.AllObjects())
        names.push_back(o->name);
    return names;
}

// Objects leave a scene without a search (a large board unloads in one pass); what stays keeps
// the order it came in, so a search by name still finds the oldest.
TEST(SceneObjects, WhatStaysKeepsItsOrderAsObjectsGoAndGapsClose) {
    testing_support::TestWorld t;
    std::vector<engine::GameObject*> made;
    std::vector<std::string> expected;
    for (int i = 0; i < 300; ++i)
        made.push_back(&t.Create(i % 2 == 0 ? "even" : "odd" + std::to_string(i)));
    // Destroy most of them (enough for the gaps to be closed), the first "even" among them.
    for (int i = 0; i < 300; ++i) {
        if (i % 3 == 0 || i < 10)
            t.world.DestroyImmediate(made[static_cast<std::size_t>(i)]);
        else
            expected.push_back(made[static_cast<std::size_t>(i)]->name);
    }
    EXPECT_EQ(Names(t.world), expected);
    EXPECT_EQ(t.scene.ObjectCount(), expected.size());
    EXPECT_EQ(t.world.Find("even"), made[10]);
    t.world.DestroyImmediate(made[10]);
    EXPECT_EQ(t.world.Find("even"), made[14]);
    t.world.RemoveScene(t.scene);
    EXPECT_TRUE(t.world.AllObjects().empty());
}

}  // namespace
