#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenText.h"

namespace aqueduct {

// The settings panel's line on keeping the progress, where the platform says whether it keeps
// the player's data (the browser page): that it does, or that it may clear it to make room; the
// line is empty where the platform says nothing. It follows the platform's answer, which may
// come while the panel is open, and the language.
class StorageNotice : public engine::Component {
  public:
    engine::Ref<engine::ScreenText> line;

    // The key of the text for what the platform says (empty for nothing).
    static std::string KeyFor(std::optional<bool> kept);

    void OnFrame() override;
};

}  // namespace aqueduct
