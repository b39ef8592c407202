// ReleaseManager: which store this build is for, and the links to the game's page in the stores.

#include "game/device/ReleaseManager.h"

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/device/StoreLinks.h"

namespace aqueduct {

// Loads the store links and rating pages once into static arrays, then picks from them by the
// build's store or the running platform. OnCreate fills the arrays, so the link getters return
// empty strings until it has run.
engine::Ref<ReleaseManager> ReleaseManager::instance;
std::array<std::string, 4> ReleaseManager::marketLinks;
std::array<std::string, 2> ReleaseManager::ratingPages;

void ReleaseManager::OnCreate() {
    auto& world = engine::World::Current();
    // A second copy destroys its own object and returns before loading, so the first instance and
    // its links stay as they are.
    if (instance && instance.get() != this) {
        world.Destroy(&gameObject());
        return;
    }
    instance = this;
    // A failed load leaves the array as it was; the two loads succeed or fail separately.
    if (auto links = StoreLinks::Load(world.resources()))
        marketLinks = std::move(*links);
    if (auto pages = StoreLinks::LoadRatingPages(world.resources()))
        ratingPages = std::move(*pages);
    world.DontDestroyOnLoad(gameObject());
}

void ReleaseManager::OnDestroy() {
    // A destroyed duplicate must not clear the reference to the surviving instance.
    if (instance.get() == this)
        instance.reset();
}

std::string ReleaseManager::LinkOf(AppStore linkStore) {
    // A negative value turns into a huge unsigned index, so this one bound check covers both ends.
    const auto index = static_cast<std::size_t>(linkStore);
    return index < marketLinks.size() ? marketLinks[index] : std::string();
}

std::string ReleaseManager::GetAppLink() const {
    return LinkOf(store);
}

std::string ReleaseManager::RatingLink(engine::Platform platform) const {
    switch (platform) {
        case engine::Platform::Desktop:
            return ratingPages[0];
        case engine::Platform::Web:
            return ratingPages[1];
        case engine::Platform::Phone:
            break;
    }
    return GetAppLink();
}

std::string ReleaseManager::GetAppLinks() const {
    auto join = [](std::initializer_list<AppStore> stores) {
        std::string links;
        // The space goes in only once something is there: for Amazon, with links "z", "g" and "i",
        // the result is "z g i".
        for (AppStore s : stores)
            links += (links.empty() ? "" : " ") + LinkOf(s);
        return links;
    };
    switch (store) {
        case AppStore::GooglePlay:
            return join({AppStore::GooglePlay, AppStore::iTunesAppStore});
        case AppStore::iTunesAppStore:
            return join({AppStore::iTunesAppStore, AppStore::GooglePlay});
        case AppStore::Amazon:
            return join({AppStore::Amazon, AppStore::GooglePlay, AppStore::iTunesAppStore});
        case AppStore::MiMarket:
            return join({AppStore::MiMarket, AppStore::GooglePlay, AppStore::iTunesAppStore});
    }
    return {};
}

}  // namespace aqueduct
