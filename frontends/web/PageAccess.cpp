// The page for screen readers and switches: the live region, the buttons over the canvas and
// the browser's wish for less motion.
#include "frontends/web/PageAccess.h"

#include <emscripten/emscripten.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/ui/AccessibleControls.h"
#include "frontends/web/PageCanvas.h"
#include "frontends/web/PageInput.h"

// frontends/web/js/access.js
extern "C" int aq_access_start();
extern "C" void aq_access_announce(const char* text, const char* language);
extern "C" void aq_access_controls(const char* json, const char* language);

namespace web {
namespace {

engine::World* shownWorld = nullptr;

}  // namespace
}  // namespace web

// The browser's wish for less motion changed.
extern "C" EMSCRIPTEN_KEEPALIVE void aq_access_motion(int reduced) {
    if (web::shownWorld)
        web::shownWorld->app().systemPrefersReducedMotion = reduced != 0;
}

namespace web {

PageAccess::PageAccess(engine::World& world, const PageCanvas& canvas)
    : world_(world), canvas_(canvas) {
    shownWorld = &world;
    engine::Application& app = world.app();
    app.systemPrefersReducedMotion = aq_access_start() != 0;
    app.announce = [&app](const std::string& text) {
        aq_access_announce(text.c_str(), app.textLanguage.c_str());
    };
}

PageAccess::~PageAccess() {
    world_.app().announce = nullptr;
    if (shownWorld == &world_)
        shownWorld = nullptr;
}

// Rounded to whole CSS pixels, so that a control standing still sends nothing.
void PageAccess::Update() {
    nlohmann::json controls = nlohmann::json::array();
    for (const auto& control : engine::AccessibleControls::Collect(world_)) {
        const glm::vec2 topLeft =
            PageInput::ToPage({control.rect.min.x, control.rect.max.y}, canvas_);
        const glm::vec2 bottomRight =
            PageInput::ToPage({control.rect.max.x, control.rect.min.y}, canvas_);
        controls.push_back({{"name", control.name},
                            {"x", std::round(topLeft.x)},
                            {"y", std::round(topLeft.y)},
                            {"w", std::round(bottomRight.x - topLeft.x)},
                            {"h", std::round(bottomRight.y - topLeft.y)},
                            {"enabled", control.enabled}});
    }
    std::string json = controls.dump();
    if (json == shown_)
        return;
    shown_ = std::move(json);
    aq_access_controls(shown_.c_str(), world_.app().textLanguage.c_str());
}

}  // namespace web
