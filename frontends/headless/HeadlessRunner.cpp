// HeadlessRunner: runs the engine loop at a fixed step with no window and no sound device.

#include "frontends/headless/HeadlessRunner.h"

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "frontends/headless/EventStream.h"

namespace aqueduct {

// Steps the world in a loop until the script, the time limit or the game ends it. Before each step
// the script player acts on the world and reads the collected events, so its input is in place
// when the frame runs. With neither a script nor a time limit, only the game's own quit request
// ends the loop.
int HeadlessRunner::Run(engine::World& world, const HeadlessOptions& options, std::ostream& out,
                        std::ostream& err) {
    EventStream events(world, options.printEvents ? &out : nullptr);
    std::optional<ScriptPlayer> player;
    if (options.script)
        player.emplace(*options.script, events, options.cells);
    // Rounds to the nearest frame: 2 seconds at a float 1/60 comes to just under 120, which plain
    // truncation would make 119.
    const std::uint64_t lastFrame =
        options.seconds ? static_cast<std::uint64_t>(*options.seconds / options.dt + 0.5) : 0;
    while (true) {
        if (player) {
            const auto status = player->Update(world);
            if (status == ScriptPlayer::Status::Failed) {
                err << player->failure() << '\n';
                return 3;
            }
            if (status == ScriptPlayer::Status::Quit)
                break;
            // With a time limit, a finished script lets the world run on until that time is up.
            if (status == ScriptPlayer::Status::Finished && !options.seconds)
                break;
        }
        if (options.seconds && world.clock().frameCount >= lastFrame)
            break;
        world.Step(options.dt);
        if (world.app().QuitRequested())
            break;
    }
    return 0;
}

}  // namespace aqueduct
