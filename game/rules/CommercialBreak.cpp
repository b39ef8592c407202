// CommercialBreak: the dialog's notice while a full-screen advertisement is on its way.

#include "game/rules/CommercialBreak.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace aqueduct {

void CommercialBreak::OnFirstFrame() {
    if (!animation)
        animation = GetComponent<engine::Animation>();
    Hide();
}

void CommercialBreak::Show() {
    engine::Log::Info("Show commercial break");
    ShowParts(true);
    if (engine::Animation* clip = animation.get())
        clip->Play();
}

void CommercialBreak::Hide() {
    ShowParts(false);
    RewindAnimation();
}

void CommercialBreak::ShowParts(bool visible) {
    if (engine::ScreenText* line = text.get())
        line->gameObject().SetActive(visible);
    for (const auto& ref : images)
        if (engine::Image* picture = ref.get())
            picture->gameObject().SetActive(visible);
}

// Back to the first frame's pose, standing still.
void CommercialBreak::RewindAnimation() {
    engine::Animation* clip = animation.get();
    if (!clip)
        return;
    clip->Rewind();
    clip->Play();
    clip->Sample();
    clip->Stop();
}

}  // namespace aqueduct
