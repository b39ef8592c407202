#pragma once

// Where the level's scenery shows on the screen: each decoration's box, from every vertex of its
// meshes as the main camera shows them, against the level screen's controls and counters and
// the screen's edges.

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/ScreenRect.h"
#include "game/hud/LevelScreenLayout.h"
#include "game/scenery/LevelEnvironmentScript.h"

namespace testing_support {

struct SceneryBox {
    std::string name;
    engine::ScreenRect::Rect box;
};

inline bool IsChannel(const std::string& name) {
    return name.rfind("Feeding", 0) == 0 || name.rfind("Outflow", 0) == 0;
}

// The scenery shown now (the ground aside), each piece with its box on the screen: the
// decorations, and with `channels` also the pieces of the channels at the source and the exit.
inline std::vector<SceneryBox> SceneryOnScreen(engine::World& world, bool channels = false) {
    std::vector<SceneryBox> boxes;
    const auto* scenery = world.FindComponent<aqueduct::LevelEnvironmentScript>();
    const engine::Camera* camera = engine::Camera::main();
    if (!scenery || !camera)
        return boxes;
    for (engine::Transform* child : scenery->transform().children()) {
        engine::GameObject& part = child->gameObject();
        const std::string& name = part.name;
        if (!part.activeInHierarchy() || name == "Meadow" || (!channels && IsChannel(name)))
            continue;
        engine::ScreenRect::Rect r{glm::vec2(std::numeric_limits<float>::max()),
                                   glm::vec2(std::numeric_limits<float>::lowest())};
        bool any = false;
        for (engine::MeshFilter* filter : part.GetComponentsInChildren<engine::MeshFilter>()) {
            if (!filter->gameObject().activeInHierarchy() || !filter->mesh)
                continue;
            for (const glm::vec3& v : filter->mesh->vertices) {
                const glm::vec2 p(
                    camera->WorldToScreenPoint(filter->transform().TransformPoint(v)));
                r.min = glm::min(r.min, p);
                r.max = glm::max(r.max, p);
                any = true;
            }
        }
        if (any)
            boxes.push_back({name, r});
    }
    return boxes;
}

// Each piece of scenery that stands over a control or a counter of the level screen, and each
// decoration cut by the screen's edge (a channel may run off it), described.
inline std::vector<std::string> SceneryOverControls(engine::World& world) {
    std::vector<std::string> faults;
    const engine::Application& app = world.app();
    const auto reserved =
        aqueduct::LevelScreenLayout::ReservedRects(app.screenWidth, app.screenHeight);
    const auto describe = [](const engine::ScreenRect::Rect& r) {
        std::ostringstream out;
        out << "(" << r.min.x << ", " << r.min.y << ")-(" << r.max.x << ", " << r.max.y << ")";
        return out.str();
    };
    for (const SceneryBox& part : SceneryOnScreen(world, true)) {
        for (std::size_t i = 0; i < reserved.size(); ++i) {
            const auto& c = reserved[i];
            if (part.box.min.x < c.max.x && c.min.x < part.box.max.x && part.box.min.y < c.max.y &&
                c.min.y < part.box.max.y)
                faults.push_back(part.name + " " + describe(part.box) + " stands over control " +
                                 std::to_string(i) + " " + describe(c));
        }
        if (IsChannel(part.name))
            continue;
        if (part.box.min.x < 0.0f || part.box.min.y < 0.0f ||
            part.box.max.x > static_cast<float>(app.screenWidth) ||
            part.box.max.y > static_cast<float>(app.screenHeight))
            faults.push_back(part.name + " " + describe(part.box) + " is cut by the screen's edge");
    }
    return faults;
}

}  // namespace testing_support
