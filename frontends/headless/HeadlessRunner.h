#pragma once

#include <optional>
#include <ostream>

#include "frontends/headless/Script.h"
#include "frontends/headless/ScriptPlayer.h"

namespace engine {
class World;
}

namespace aqueduct {

struct HeadlessOptions {
    std::optional<double> seconds;  // stop after this much simulated time
    float dt = 1.0f / 60.0f;        // the fixed step
    bool printEvents = false;
    std::optional<Script> script;
    ScriptPlayer::CellResolver cells;
};

// Runs the engine loop at a fixed step with no window and no sound device. Exit status: 0 when
// the run ends (its time is up, the script is done or quits, the game quits), 3 when a script
// step cannot be carried out.
class HeadlessRunner {
  public:
    static int Run(engine::World& world, const HeadlessOptions& options, std::ostream& out,
                   std::ostream& err);
};

}  // namespace aqueduct
