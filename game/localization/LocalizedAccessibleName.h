#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace aqueduct {

// Gives its object an accessible name (engine::AccessibleName, added when missing) in the
// current language: the text of a key, or what `name` makes of the current state (a level's
// number and stars, the music switch), made when a front end collects the controls.
class LocalizedAccessibleName : public engine::Component {
  public:
    std::string localizedKey;
    // When set, makes the name instead of the key.
    std::function<std::string()> name;

    // The text of `key` with `{place}` filled in with `value`.
    static std::string Filled(const char* key, const char* place, const std::string& value);

    // The name is made when asked for, so the key and `name` may be set after the component.
    void OnCreate() override;
    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct
