#pragma once

#include <cstdint>

namespace aqueduct {

// The store a build is made for; also the index of its link in ReleaseManager::marketLinks.
enum class AppStore : std::int32_t {
    GooglePlay = 0,
    iTunesAppStore = 1,
    Amazon = 2,
    MiMarket = 3,
};

}  // namespace aqueduct
