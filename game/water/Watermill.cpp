// Watermill: turns the watermill's wheel steadily about its own axes.

#include "game/water/Watermill.h"

#include "engine/core/FrameClock.h"
#include "engine/core/Transform.h"

namespace aqueduct {

void Watermill::OnFrame() {
    transform().Rotate(rotationSpeed * engine::Time::smoothDeltaTime());
}

}  // namespace aqueduct
