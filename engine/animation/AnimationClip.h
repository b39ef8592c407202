#pragma once

#include <string>
#include <vector>

#include "engine/math/Curve.h"

namespace engine {

class GameObject;

// Keyframed motion of an object and its descendants: each track drives one property of the
// object found at `path` below the animated object ("" is the object itself), and named events
// are sent to the animated object's components when playback passes their time.
struct AnimationClip {
    enum class Property {
        PositionX,
        PositionY,
        PositionZ,
        ScaleX,
        ScaleY,
        ScaleZ,
        ScaleAll,
        EulerX,
        EulerY,
        EulerZ,
        Alpha,   // of the object's sprite, image, text or canvas group
        Active,  // > 0.5 switches the object on
    };
    struct Track {
        std::string path;
        Property property;
        Curve curve;
    };
    struct Marker {
        float time;
        std::string name;
    };

    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Marker> events;

    // Poses `root` at time t.
    void Apply(GameObject& root, float t) const;
    // Sends the events whose time lies in (from, to].
    void FireEvents(GameObject& root, float from, float to) const;
};

}  // namespace engine
