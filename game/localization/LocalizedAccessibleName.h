#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace aqueduct {

// Keeps the accessible name of its object (engine::AccessibleName, added when missing) in the
// current language: the text of a key, or what `name` makes of the current state (a level's
// number and stars, the music switch), looked at every frame, since the state may change.
class LocalizedAccessibleName : public engine::Component {
  public:
    std::string localizedKey;
    // When set, makes the name instead of the key.
    std::function<std::string()> name;

    // The text of `key` with `{place}` filled in with `value`.
    static std::string Filled(const char* key, const char* place, const std::string& value);

    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace aqueduct
