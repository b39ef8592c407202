// Camera: a camera looking along its transform's forward (+z) axis.

#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {
glm::vec2 ScreenSize() {
    const Application& app = World::Current().app();
    return {static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight)};
}
}  // namespace

Camera* Camera::main() {
    World& world = World::Current();
    for (GameObject* o : world.AllObjects())
        if (o->activeInHierarchy())
            if (auto* c = o->GetComponent<Camera>(); c && c->enabled() && c->isMain)
                return c;
    return nullptr;
}

float Camera::aspect() const {
    const glm::vec2 s = ScreenSize();
    return s.y > 0 ? s.x / s.y : 1.0f;
}

// Camera space as OpenGL wants it: x to the right of the screen, y up, looking down -z. The
// camera's own right (+x) is the screen's right, as ray casts from screen points assume, so the
// basis is the camera's right, up and backward (a left-handed world seen through a
// right-handed camera space).
glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    const glm::vec3 r = glm::normalize(t.right()), u = glm::normalize(t.up()),
                    back = -glm::normalize(t.forward()), eye = t.position();
    glm::mat4 view(1.0f);
    for (int i = 0; i < 3; ++i) {
        view[i][0] = r[i];
        view[i][1] = u[i];
        view[i][2] = back[i];
    }
    view[3] = glm::vec4(-glm::dot(r, eye), -glm::dot(u, eye), -glm::dot(back, eye), 1.0f);
    return view;
}

glm::mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect();
        return glm::ortho(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::vec2 size = ScreenSize();
    const glm::vec2 ndc = {2.0f * screen.x / size.x - 1.0f, 2.0f * screen.y / size.y - 1.0f};
    const Transform& t = transform();
    if (orthographic) {
        const glm::vec3 origin = t.position() + t.right() * (ndc.x * orthographicSize * aspect()) +
                                 t.up() * (ndc.y * orthographicSize) + t.forward() * nearClip;
        return {origin, t.forward()};
    }
    const glm::mat4 inv = glm::inverse(ProjectionMatrix() * ViewMatrix());
    glm::vec4 nearPoint = inv * glm::vec4(ndc, -1.0f, 1.0f),
              farPoint = inv * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec2 size = ScreenSize();
    glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(world, 1.0f);
    if (clip.w != 0.0f)
        clip /= clip.w;
    const float depth = glm::dot(world - transform().position(), transform().forward());
    return {(clip.x + 1.0f) * 0.5f * size.x, (clip.y + 1.0f) * 0.5f * size.y, depth};
}

}  // namespace engine
