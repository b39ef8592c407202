// AnimationClip: keyframed motion of an object and its descendants.

#include "engine/animation/AnimationClip.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenText.h"

namespace engine {
namespace {

// Turns a clip and a time into a pose, and a time span into events. Each track's curve is
// evaluated and written to its target as an absolute value, so applying the same time twice gives
// the same pose, and properties without a track keep what they had. Alpha goes to whichever of the
// drawable components the object carries.
void SetAlpha(GameObject& o, float a) {
    if (auto* s = o.GetComponent<SpriteRenderer>())
        s->color.a = a;
    if (auto* t = o.GetComponent<TextLabel>())
        t->color.a = a;
    if (auto* i = o.GetComponent<Image>())
        i->color.a = a;
    if (auto* t = o.GetComponent<ScreenText>())
        t->color.a = a;
    if (auto* g = o.GetComponent<CanvasGroup>())
        g->alpha = a;
}

void ApplyTrack(GameObject& target, AnimationClip::Property property, float v) {
    using P = AnimationClip::Property;
    Transform& t = target.transform();
    switch (property) {
        case P::PositionX:
            t.localPosition.x = v;
            break;
        case P::PositionY:
            t.localPosition.y = v;
            break;
        case P::PositionZ:
            t.localPosition.z = v;
            break;
        case P::ScaleX:
            t.localScale.x = v;
            break;
        case P::ScaleY:
            t.localScale.y = v;
            break;
        case P::ScaleZ:
            t.localScale.z = v;
            break;
        case P::ScaleAll:
            t.localScale = glm::vec3(v);
            break;
        case P::EulerX:
        case P::EulerY:
        case P::EulerZ: {
            glm::vec3 e = t.localEulerAngles();
            // Maps the property to a vector index by its distance from EulerX, so EulerZ gives 2.
            // The three Euler enumerators must stay adjacent and in this order. The other two
            // angles are read back and kept.
            e[static_cast<int>(property) - static_cast<int>(P::EulerX)] = v;
            t.SetLocalEulerAngles(e);
            break;
        }
        case P::Alpha:
            SetAlpha(target, v);
            break;
        case P::Active:
            target.SetActive(v > 0.5f);
            break;
    }
}

}  // namespace

void AnimationClip::Apply(GameObject& root, float t) const {
    // Tracks run in list order, so a later one overwrites an earlier one on the same property.
    for (const Track& track : tracks) {
        Transform* target =
            track.path.empty() ? &root.transform() : root.transform().Find(track.path);
        // A path that finds nothing is skipped, and the remaining tracks still apply.
        if (target)
            ApplyTrack(target->gameObject(), track.property, track.curve.Evaluate(t));
    }
}

void AnimationClip::FireEvents(GameObject& root, float from, float to) const {
    // The open start and closed end keep adjoining spans from sending a marker twice.
    for (const Marker& marker : events)
        if (marker.time > from && marker.time <= to)
            for (std::size_t i = 0; i < root.components().size(); ++i)
                root.components()[i]->OnAnimationEvent(marker.name);
}

}  // namespace engine
