// SceneLoadingInProgressSlot: work that a scene switch waits for before it loads the scene.

#include "game/flow/SceneLoadingInProgressSlot.h"

#include <algorithm>

namespace aqueduct {

// Keeps the handlers in a plain list in which an entry stays until its key is removed, even when
// its owner has died; liveness is tested at each use.
void SceneLoadingInProgressSlot::Add(const void* key, SceneLoadingInProgress handler,
                                     std::shared_ptr<engine::LifeBlock> life) {
    entries_.push_back({key, std::move(handler), std::move(life)});
}

void SceneLoadingInProgressSlot::Remove(const void* key) {
    // Searches from the back, so of several entries with one key the newest goes, one per call.
    for (std::size_t i = entries_.size(); i-- > 0;)
        if (entries_[i].key == key) {
            entries_.erase(entries_.begin() + static_cast<long>(i));
            return;
        }
}

bool SceneLoadingInProgressSlot::HasHandler() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.Lives(); });
}

engine::Task SceneLoadingInProgressSlot::Invoke(const std::string& sceneName) const {
    // Iterates over a copy, so a handler may add or remove entries while it runs.
    const auto snapshot = entries_;
    engine::Task last;
    for (const Entry& entry : snapshot)
        if (entry.Lives())
            last = entry.handler(sceneName);
    return last;
}

}  // namespace aqueduct
