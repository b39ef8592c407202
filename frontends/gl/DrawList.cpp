// DrawList: what one frame draws, gathered from every loaded scene.

#include "frontends/gl/DrawList.h"

namespace desktop {

void DrawList::Clear() {
    opaque.clear();
    transparent.clear();
    backdrops.clear();
    sprites.clear();
    labels.clear();
    particles.clear();
    canvases.clear();
}

}  // namespace desktop
