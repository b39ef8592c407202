#pragma once

#include <array>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/device/AppStore.h"

namespace aqueduct {

// Which store this build is for, and the links to the game's page in the stores. One shared
// instance lives for the whole run.
class ReleaseManager : public engine::Component {
  public:
    static engine::Ref<ReleaseManager> instance;
    // The store-page links by AppStore, read from the release settings when the shared
    // instance is created.
    static std::array<std::string, 4> marketLinks;
    // Where the desktop game's and the browser page's players rate the game, from the same file.
    static std::array<std::string, 2> ratingPages;

    AppStore store = AppStore::GooglePlay;

    // The link of this build's store.
    std::string GetAppLink() const;
    // This build's link followed by those of the other main stores, separated by spaces.
    std::string GetAppLinks() const;
    // The page the rate button opens on that platform: a phone's store page, or the rating page
    // the release names for the desktop game or the browser page.
    std::string RatingLink(engine::Platform platform) const;

    void OnCreate() override;
    void OnDestroy() override;
    bool WantsFrames() const override { return false; }

  private:
    static std::string LinkOf(AppStore linkStore);
};

}  // namespace aqueduct
