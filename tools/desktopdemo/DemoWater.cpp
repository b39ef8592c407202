// DemoWater: raises the water of the demo board cell by cell along the channel, band by band.

#include "DemoWater.h"

#include <algorithm>

#include "engine/core/FrameClock.h"

namespace demo {

void DemoWater::OnFrame() {
    if (!mesh)
        return;
    elapsed_ += engine::Time::deltaTime();
    const std::size_t cells = mesh->vertices.size() / 4;
    for (std::size_t cell = 0; cell < cells; ++cell) {
        const float start = static_cast<float>(cell) * secondsPerCell;
        const float t = std::clamp((elapsed_ - start) / (secondsPerCell * 1.5f), 0.0f, 1.0f);
        for (std::size_t k = 0; k < 4; ++k) {
            mesh->vertices[cell * 4 + k].y = floorY + (brimY - floorY) * t;
            mesh->colors[cell * 4 + k].a = t > 0.0f ? 0.7f : 0.0f;
        }
    }
    mesh->MarkChanged();
}

}  // namespace demo
