#pragma once

#include <memory>

#include "engine/core/World.h"
#include "engine/render/Mesh.h"

namespace desktop::testing {

// A small scene of its own for the desktop renderer's tests: a camera looking down at 45
// degrees on a green ground, a red box, a translucent blue water sheet, a sprite, a Chinese 3D
// label, a particle system, and a screen layer with a magenta image in the bottom left corner
// and a text.
struct TestScene {
    engine::World world;
    std::shared_ptr<engine::Mesh> box;
    engine::GameObject* boxObject = nullptr;
    engine::GameObject* label = nullptr;

    TestScene();
    // One frame of the engine loop at 60 frames per second.
    void Step() { world.Step(1.0f / 60.0f); }
};

std::shared_ptr<engine::Mesh> MakeBox(glm::vec3 half, glm::vec4 color);
std::shared_ptr<engine::Mesh> MakeQuad(float half, glm::vec4 color);

}  // namespace desktop::testing
