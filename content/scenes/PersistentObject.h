#pragma once

#include "engine/core/World.h"
#include "engine/scene/Scene.h"

namespace aqueduct {

// A new object of the main scene that survives every scene load.
inline engine::GameObject& PersistentObject(engine::Scene& scene, const char* name) {
    engine::World& world = engine::World::Current();
    engine::GameObject& object = world.CreateObjectIn(name, scene);
    world.DontDestroyOnLoad(object);
    return object;
}

}  // namespace aqueduct
