// OrientedPoses: a group of objects laid out for a landscape and for a portrait screen.

#include "game/menu/OrientedPoses.h"

#include "game/menu/Button3D.h"

namespace aqueduct {

void OrientedPoses::Apply(bool portraitScreen) {
    const Arrangement& chosen = portraitScreen ? portrait : landscape;
    const Arrangement& other = portraitScreen ? landscape : portrait;
    for (const auto& object : other.shown)
        if (object)
            object->SetActive(false);
    for (const auto& object : chosen.shown)
        if (object)
            object->SetActive(true);
    for (const Pose& pose : chosen.poses) {
        engine::Transform* target = pose.target.get();
        if (!target)
            continue;
        target->SetLocalEulerAngles(pose.euler);
        target->localScale = pose.scale;
        // A button rests where it now stands, so that its press sinks it from there.
        if (auto* button = target->gameObject().GetComponent<Button3D>())
            button->PlaceAt(pose.position);
        else
            target->localPosition = pose.position;
    }
}

}  // namespace aqueduct
