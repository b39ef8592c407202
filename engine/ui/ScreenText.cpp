// ScreenText: a text on the screen layer.

#include "engine/ui/ScreenText.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

int ScreenText::PixelSize() const {
    const float textScale = World::Current().app().display.textScale;
    const auto* rect = GetComponent<ScreenRect>();
    // Without a ScreenRect the plain screen scale applies. A font size of 32 at scale 1.5 and text
    // scale 1 gives 48 pixels.
    const float scale = rect ? rect->PlacedScale() : ScreenRect::Scale();
    return static_cast<int>(std::lround(fontSize * scale * textScale));
}

}  // namespace engine
