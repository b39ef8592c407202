// WaterfallsPool: waterfall objects of one template, kept for reuse.

#include "game/water/WaterfallsPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/water/Waterfall.h"

namespace aqueduct {

// Hands out waterfall objects of one template and takes them back for reuse. GetPool makes a new
// holder and pool on each call without looking for an earlier one, so its result has to be kept.
// GetObject takes the newest waiting object, or instantiates the template when none is left.
WaterfallsPool& WaterfallsPool::GetPool(
    const std::shared_ptr<engine::Template>& waterfallTemplate) {
    engine::World& world = engine::World::Current();
    const std::string name =
        (waterfallTemplate ? waterfallTemplate->name() : "Waterfall") + " Pool";
    engine::GameObject& holder = world.CreateObject(name);
    auto& pool = holder.AddComponent<WaterfallsPool>();
    pool.sourceTemplate = waterfallTemplate;
    // One pool per template serves every level of a run.
    world.DontDestroyOnLoad(holder);
    return pool;
}

Waterfall* WaterfallsPool::GetObject() {
    while (!availableWaterfalls.empty()) {
        Waterfall* reused = availableWaterfalls.back().get();
        availableWaterfalls.pop_back();
        // A waiting reference turns null when its object is destroyed; it is dropped and the next
        // newest tried.
        if (!reused)
            continue;  // destroyed while waiting here
        reused->gameObject().SetActive(true);
        return reused;
    }
    if (!sourceTemplate)
        return nullptr;
    engine::GameObject& copy = sourceTemplate->Instantiate();
    copy.transform().SetParent(&transform(), false);
    Waterfall* made = copy.GetComponent<Waterfall>();
    if (!made) {
        // A template without a Waterfall gives nothing usable, so its copy must not stay under the
        // pool.
        engine::World::Current().Destroy(&copy);
        return nullptr;
    }
    made->pool = this;
    return made;
}

// Add an object once per use: duplicates are not checked, and two entries would hand it to two
// callers.
void WaterfallsPool::AddObject(Waterfall& waterfall) {
    waterfall.transform().SetParent(&transform(), false);
    availableWaterfalls.emplace_back(&waterfall);
}

}  // namespace aqueduct
