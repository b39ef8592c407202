// TurnOnDepthBuffer: makes its object's camera render a depth texture for its shaders.

#include "game/flow/TurnOnDepthBuffer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace aqueduct {

void TurnOnDepthBuffer::OnFirstFrame() {
    if (auto* camera = GetComponent<engine::Camera>())
        camera->depthTexture = true;
}

}  // namespace aqueduct
