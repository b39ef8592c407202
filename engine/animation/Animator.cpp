// Animator: parameters (triggers, booleans, floats) and, with a controller.

#include "engine/animation/Animator.h"
#include <algorithm>
#include <cmath>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"

namespace engine {

// Hashes parameter names to integer ids and runs the controller's state machine: each frame it
// tests the transitions in order, and either enters a new state or advances and poses the current
// one. Setters and getters share the same hash, so a name and its id reach the same value.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    // Unsigned bytes keep characters above 127 from being sign-extended, which would change the
    // hash.
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    return static_cast<int>(h);
}

// Reading a trigger leaves it set; taking a transition in OnFrame is what consumes it.
bool Animator::GetTrigger(std::string_view name) const {
    auto it = triggers_.find(StringToHash(name));
    return it != triggers_.end() && it->second;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(StringToHash(name));
    return it != bools_.end() && it->second;
}

float Animator::GetFloat(std::string_view name) const {
    auto it = floats_.find(StringToHash(name));
    return it == floats_.end() ? 0.0f : it->second;
}

const AnimatorController::State* Animator::Find(const std::string& name) const {
    if (!controller)
        return nullptr;
    for (auto& s : controller->states)
        if (s.name == name)
            return &s;
    return nullptr;
}

// Poses the first frame at once, because OnFrame returns right after a transition and would
// otherwise leave the old pose showing.
void Animator::Enter(const std::string& name) {
    state_ = name;
    time_ = 0.0f;
    if (auto* s = Find(name); s && s->clip)
        s->clip->Apply(gameObject(), 0.0f);
}

void Animator::OnFrame() {
    if (!controller || controller->states.empty())
        return;
    if (state_.empty())
        Enter(controller->states.front().name);
    const auto* state = Find(state_);
    // Uses the time reached by the previous frame, so the clip's last pose is shown before an end
    // transition leaves it.
    const bool clipEnded = state && state->clip && time_ >= state->clip->length;
    for (auto& t : controller->transitions) {
        // Skipped before its trigger is looked at, so a trigger stays set until a state that
        // listens for it.
        if (!t.from.empty() && t.from != state_)
            continue;
        bool go = false;
        if (!t.trigger.empty()) {
            auto it = triggers_.find(StringToHash(t.trigger));
            go = it != triggers_.end() && it->second;
            if (go)
                it->second = false;
        } else if (!t.boolParameter.empty()) {
            go = GetBool(t.boolParameter) == t.boolValue;
        } else if (t.onClipEnd) {
            go = clipEnded;
        }
        // Without the second test, an any-state transition on a bool that stays true would
        // re-enter its target each frame and hold the clip at its start.
        if (go && t.to != state_) {
            Enter(t.to);
            return;
        }
    }
    if (!state || !state->clip)
        return;
    const float from = time_;
    time_ += Time::deltaTime();
    const float length = state->clip->length;
    // time_ itself is not wrapped: a looping clip of length 2 at time 5 is posed at 1, while the
    // end test above still sees 5.
    const float t =
        state->clip->loop && length > 0.0f ? std::fmod(time_, length) : std::min(time_, length);
    if (from < length)
        state->clip->FireEvents(gameObject(), from, std::min(time_, length));
    state->clip->Apply(gameObject(), t);
}

}  // namespace engine
