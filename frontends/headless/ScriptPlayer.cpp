// ScriptPlayer: plays a script against a running world, one frame at a time.

#include "frontends/headless/ScriptPlayer.h"

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenRect.h"

namespace aqueduct {

// The event stream is kept by reference, so it must outlive the player; the script and the
// resolver are moved in and owned.
ScriptPlayer::ScriptPlayer(Script script, const EventStream& events, CellResolver cells)
    : script_(std::move(script)), events_(events), cells_(std::move(cells)) {}

// Only records the failure; the loop in Update ends because the status is no longer Running. It
// reads the current step, so index_ must be in range. The message counts from one: index_ 0 reads
// "script step 1".
void ScriptPlayer::Fail(const std::string& why) {
    failure_ =
        "script step " + std::to_string(index_ + 1) + " " + script_.steps[index_].text + ": " + why;
    status_ = Status::Failed;
}

// One call can complete several steps, since it goes on until a step has to wait for a later
// frame. Once the status leaves Running the loop is skipped, so later calls return the same status
// again.
ScriptPlayer::Status ScriptPlayer::Update(engine::World& world) {
    while (status_ == Status::Running) {
        if (index_ >= script_.steps.size()) {
            status_ = Status::Finished;
            break;
        }
        const ScriptStep& step = script_.steps[index_];
        if (!started_) {
            started_ = true;
            // Waits and timeouts are measured in the world's clock from the call in which the step
            // begins.
            startTime_ = world.clock().time;
            if (!Begin(world, step))
                break;
        }
        if (status_ != Status::Running || !Continue(world, step))
            break;
        // The step is done: the next one starts now, its events counted from the moment this
        // one acted (a tap's release, a key), so that what it raised counts as coming after it.
        eventsBefore_ = actionMark_.value_or(events_.Count());
        actionMark_.reset();
        started_ = false;
        ++index_;
    }
    return status_;
}

bool ScriptPlayer::Begin(engine::World& world, const ScriptStep& step) {
    switch (step.kind) {
        case ScriptStep::Kind::Tap:
            // The point is found once, so press and release land on the same spot even if the
            // object moves between them. When there is none, TapPoint has already recorded the
            // failure.
            if (auto point = TapPoint(world, step)) {
                tapPoint_ = *point;
                tapPhase_ = 0;
                return true;
            }
            return false;
        case ScriptStep::Kind::Key:
            // Taken before the input is sent, so that an event raised during the call itself would
            // count too.
            actionMark_ = events_.Count();
            world.input().KeyUp(step.keyCode, step.control);
            keyFrame_ = world.clock().frameCount;
            return true;
        case ScriptStep::Kind::Type:
            actionMark_ = events_.Count();
            world.input().TypeText(step.typed);
            keyFrame_ = world.clock().frameCount;
            return true;
        case ScriptStep::Kind::Quit:
            status_ = Status::Quit;
            return false;
        default:
            return true;
    }
}

bool ScriptPlayer::Continue(engine::World& world, const ScriptStep& step) {
    const double elapsed = world.clock().time - startTime_;
    switch (step.kind) {
        case ScriptStep::Kind::Wait:
            // The small slack absorbs rounding in summed frame times: ten steps of 0.1 add up to
            // just under 1.0, and a one-second wait would otherwise last a frame longer.
            return elapsed >= step.seconds - 1e-9;
        case ScriptStep::Kind::WaitFor:
            // Looked for before the timeout, so an event that arrives in the last permitted frame
            // still counts.
            if (EventSeen(step))
                return true;
            if (elapsed >= step.timeout - 1e-9)
                Fail("no " + step.event + " within " + std::to_string(step.timeout) + " s");
            return false;
        case ScriptStep::Kind::Tap:
            // Press in one frame, release in the next, as a finger would.
            if (tapPhase_ == 0) {
                world.input().PointerDown(0, tapPoint_);
                tapPhase_ = 1;
                return false;
            }
            if (tapPhase_ == 1) {
                // Marked at the release, not the press: a following waitFor does not see events
                // raised by the press.
                actionMark_ = events_.Count();
                world.input().PointerUp(0, tapPoint_);
                tapPhase_ = 2;
                return false;
            }
            return true;
        case ScriptStep::Kind::Key:
        // Begin and the first Continue run in the same Update, so this holds the script until the
        // world has moved on a frame.
        case ScriptStep::Kind::Type:
            // One key a frame, as fingers press them: two keys of one frame would read as one.
            return world.clock().frameCount > keyFrame_;
        default:
            return true;
    }
}

// Matches when the name is equal and each field in the step's `with` is present with an equal
// value. Other fields of the event are ignored, and an empty `with` accepts any event of that
// name.
bool ScriptPlayer::EventSeen(const ScriptStep& step) const {
    const auto& lines = events_.Lines();
    for (std::size_t i = eventsBefore_; i < lines.size(); ++i) {
        const auto& line = lines[i];
        if (line.value("event", "") != step.event)
            continue;
        bool matches = true;
        for (auto& [key, value] : step.with.items())
            if (!line.contains(key) || line[key] != value)
                matches = false;
        if (matches)
            return true;
    }
    return false;
}

// Gives the point in engine coordinates: on a screen 720 high, a scripted y of 20 becomes 700.
// Whenever it returns nothing, Fail has been called.
std::optional<glm::vec2> ScriptPlayer::TapPoint(engine::World& world, const ScriptStep& step) {
    // A script counts from the top left, as a screenshot does; the engine from the bottom left.
    if (step.target == ScriptStep::Target::Screen)
        return glm::vec2(step.screen.x,
                         static_cast<float>(world.app().screenHeight) - step.screen.y);
    engine::GameObject* target = nullptr;
    if (step.target == ScriptStep::Target::Cell) {
        // Calling an empty std::function throws, so a player without a resolver reports the cell
        // as missing instead.
        target = cells_ ? cells_(step.cell) : nullptr;
        if (!target) {
            Fail("there is no board cell " + std::to_string(step.cell) + " with a piece to tap");
            return std::nullopt;
        }
    } else {
        target = world.Find(step.object);
        if (!target) {
            Fail("there is no active object named \"" + step.object + "\"");
            return std::nullopt;
        }
    }
    auto point = TapPointOf(*target);
    if (!point)
        Fail("\"" + target->name + "\" has nothing a finger could tap");
    return point;
}

std::optional<glm::vec2> ScriptPlayer::TapPointOf(engine::GameObject& target) {
    // A screen rectangle takes precedence over a collider and needs no camera.
    if (auto* rect = target.GetComponent<engine::ScreenRect>())
        return rect->ScreenRectangle().Center();
    auto* collider = target.GetComponentInChildren<engine::Collider>(true);
    engine::Camera* camera = engine::Camera::main();
    if (!collider || !camera)
        return std::nullopt;
    const glm::vec3 p = camera->WorldToScreenPoint(collider->WorldCenter());
    return glm::vec2(p.x, p.y);
}

}  // namespace aqueduct
