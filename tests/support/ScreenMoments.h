#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "support/FlowWorld.h"
#include "support/LevelRun.h"

namespace aqueduct::testing_support {

// Every screen of the game as a player reaches it from a fresh start: the menu with its panels
// and the level screen at each of its moments (the mode cards, the lesson, the offer of extra
// turns, the hint's answer, the spill notice, the daily puzzle's line, the ends of a level), with
// the moment's language, text size and window shape. Screen tests (texts that fit, elements that
// do not overlap) walk this one table.
class ScreenMoment {
  public:
    struct Setting {
        std::string language = "en";
        int textPercent = 100;
        glm::ivec2 window{1280, 720};
    };

    // A running game brought to a moment.
    class Run {
      public:
        engine::World& world() { return game().world(); }
        FlowWorld& game() { return level_ ? level_->game() : *menu_; }
        testing_rules::LevelRun* level() { return level_.get(); }

      private:
        friend class ScreenMoment;
        std::unique_ptr<testing_rules::LevelRun> level_;
        std::unique_ptr<FlowWorld> menu_;
    };

    const char* name;
    // The level a first start opens, or null for the menu of a later start.
    nlohmann::json level;
    // Brings the started game to the moment; false when it could not.
    std::function<bool(Run&)> reach;
    // The device's date (the daily puzzle's button and line name its weekday): a Saturday
    // unless the moment names another day.
    engine::CalendarDate date{2027, 3, 13};

    // Starts a fresh game with the setting and brings it to the moment; none when it could not.
    std::unique_ptr<Run> Start(const Setting& setting) const;

    static const std::vector<ScreenMoment>& All();
    // From a phone held upright to a wide monitor.
    static const std::vector<glm::ivec2>& WindowShapes();
    static const std::vector<std::string>& Languages();
    static const std::vector<int>& TextPercents();
};

}  // namespace aqueduct::testing_support
