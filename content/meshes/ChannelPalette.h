#pragma once

#include "engine/render/Mesh.h"

namespace content::meshes {

// The colours of one channel look. Turnable pieces are warm sandstone; fixed pieces are dark
// slate held by iron bands and bolts, so a player sees at once that they never turn. A dry
// channel's floor is dark in both, so that the light water stands out on it by its lightness.
struct ChannelPalette {
    engine::Color wall;
    engine::Color cap;
    engine::Color floor;
    bool ironBands = false;
    engine::Color iron{0.13f, 0.13f, 0.15f, 1.0f};
    engine::Color bolt{0.50f, 0.50f, 0.54f, 1.0f};

    static ChannelPalette Sandstone() {
        return {{0.86f, 0.65f, 0.42f, 1.0f},
                {0.95f, 0.80f, 0.57f, 1.0f},
                {0.36f, 0.27f, 0.19f, 1.0f},
                false};
    }
    static ChannelPalette Slate() {
        return {{0.30f, 0.33f, 0.39f, 1.0f},
                {0.40f, 0.43f, 0.49f, 1.0f},
                {0.21f, 0.23f, 0.27f, 1.0f},
                true};
    }
};

}  // namespace content::meshes
