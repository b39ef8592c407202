#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

// The states and transitions an animator runs. A transition leaves `from` ("" = any state)
// when its trigger is set (consuming it), when its bool parameter has the given value, or when
// the state's clip has ended.
struct AnimatorController {
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
    };
    struct Transition {
        std::string from;
        std::string to;
        std::string trigger;
        std::string boolParameter;
        bool boolValue = true;
        bool onClipEnd = false;
    };
    std::vector<State> states;
    std::vector<Transition> transitions;
};

// Parameters (triggers, booleans, floats) and, with a controller, a small state machine whose
// current state's clip poses the object.
class Animator final : public Component {
  public:
    std::shared_ptr<AnimatorController> controller;

    static int StringToHash(std::string_view name);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id) { triggers_[id] = true; }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id) { triggers_[id] = false; }
    bool GetTrigger(std::string_view name) const;
    void SetBool(std::string_view name, bool v) { bools_[StringToHash(name)] = v; }
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float v) { SetFloat(StringToHash(name), v); }
    void SetFloat(int id, float v) { floats_[id] = v; }
    float GetFloat(std::string_view name) const;
    const std::string& currentState() const { return state_; }

    void OnFrame() override;

  private:
    const AnimatorController::State* Find(const std::string& name) const;
    void Enter(const std::string& name);

    std::map<int, bool> triggers_;
    std::map<int, bool> bools_;
    std::map<int, float> floats_;
    std::string state_;
    float time_ = 0.0f;
};

}  // namespace engine
