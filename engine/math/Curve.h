#pragma once

#include <vector>

namespace engine {

// An easing curve: keys with time, value and tangents, evaluated by Hermite interpolation
// between neighbouring keys and clamped to the first and last value outside them.
class Curve {
  public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    float Evaluate(float t) const;
    float LastKeyTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }
    const std::vector<Key>& keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }

    // Common shapes.
    static Curve Linear(float t0, float v0, float t1, float v1);
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    static Curve Constant(float value);

  private:
    std::vector<Key> keys_;
};

}  // namespace engine
