#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/Scene.h"

namespace testing_support {

// A world with one active scene, stepped at a fixed 1/60 s.
struct TestWorld {
    engine::World world;
    engine::Scene& scene = world.AddScene("Test", 0);

    engine::GameObject& Create(const std::string& name, engine::Transform* parent = nullptr) {
        return parent ? world.CreateObject(name, parent) : world.CreateObjectIn(name, scene);
    }
    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i)
            world.Step(dt);
    }
};

// Records call-backs into a shared journal.
struct Journal {
    std::vector<std::string> entries;
    void Add(const std::string& e) { entries.push_back(e); }
};

}  // namespace testing_support
