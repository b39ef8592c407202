// BackgroundGradient: the menu's backdrop.

#include "game/menu/BackgroundGradient.h"

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "game/board/Style.h"
#include "game/menu/ChapterSelector.h"
#include "game/services/AdsManagerInfo.h"

namespace aqueduct {

// 3t^2 - 2t^3 on 0..1: Hermite keys with flat tangents at both ends give exactly that.
engine::Curve BackgroundGradient::SmoothStep() {
    // At 0.25 the curve gives 0.1875 - 0.03125 = 0.15625, and at 0.5 exactly one half, so a blend
    // starts and ends gently.
    return engine::Curve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

void BackgroundGradient::OnFirstFrame() {
    if (AdsManagerInfo* ads = AdsManagerInfo::Instance.get())
        ads->HideBanner([] {});
    if (ChapterSelector* selector = chapterSelector.get()) {
        selector->ChapterSelectEvent.Add(this, &BackgroundGradient::OnChapterSelected);
        subscribed_ = true;
    }
    meshRenderer = GetComponent<engine::MeshRenderer>();
    // A missing renderer leaves the material null. Apply then skips the gradient but still sets
    // the fog.
    material = meshRenderer ? &meshRenderer->OwnMaterial() : nullptr;
    curve = SmoothStep();
    if (!animate || !chapterSelector)
        return;
    // The chapter active at start gets its palette at once, without a blend. A negative index
    // would become a huge unsigned number, so the single comparison below rejects both ends of the
    // range.
    const auto selected = static_cast<std::size_t>(chapterSelector->GetActiveChapter());
    if (selected < colors.size())
        Apply(colors[selected]);
}

// The flag makes this do nothing when the component is disabled before its first frame or a second
// time. The selector is fetched again because it may have gone in the meantime.
void BackgroundGradient::OnDisable() {
    if (!subscribed_)
        return;
    if (ChapterSelector* selector = chapterSelector.get())
        selector->ChapterSelectEvent.Remove(this, &BackgroundGradient::OnChapterSelected);
    subscribed_ = false;
}

void BackgroundGradient::OnChapterSelected(std::int32_t chapterIndex) {
    // A chapter without a palette is ignored before StopTask, so a blend already running carries
    // on to its own target.
    if (!animate || chapterIndex < 0 || static_cast<std::size_t>(chapterIndex) >= colors.size())
        return;
    StopTask(animation);
    // The palette is passed by value, so the waiting task keeps its own copy even if the list of
    // colours changes.
    animation = StartTask(AnimateBackground(colors[static_cast<std::size_t>(chapterIndex)]));
}

void BackgroundGradient::Apply(const GradientPalette& palette) {
    if (material) {
        material->SetColor(kColorTop, palette.colorTop);
        material->SetColor(kColorMid, palette.colorMid);
        material->SetColor(kColorBot, palette.colorBot);
    }
    // The fog follows the top colour through every step of a blend, which keeps the islands
    // matched to the backdrop.
    SetIslandFog(palette.colorTop);
}

void BackgroundGradient::SetIslandFog(const glm::vec4& colour) {
    // These materials belong to the style asset, not to this component, and either may be unset.
    const StyleAsset& style = Style::Asset();
    if (style.chaptersMatTop)
        style.chaptersMatTop->SetColor(kFogColorTop, colour);
    if (style.chaptersMatTopLocked)
        style.chaptersMatTopLocked->SetColor(kFogColorTop, colour);
}

// Starts from the colours on screen, so a new selection mid-blend continues smoothly.
engine::Task BackgroundGradient::AnimateBackground(GradientPalette target) {
    // Without a material there are no colours to read back, so the blend starts from a default
    // palette and only the fog shows it.
    GradientPalette current;
    if (material) {
        current.colorTop = material->GetColor(kColorTop);
        current.colorMid = material->GetColor(kColorMid);
        current.colorBot = material->GetColor(kColorBot);
    }
    float progress = 0.0f;
    while (progress < 1.0f) {
        // Progress is not clamped: 0.98 plus a frame of 0.05 gives 1.03. The last pass therefore
        // relies on the curve holding its end value beyond 1.
        progress += engine::Time::deltaTime();
        const float t = curve.Evaluate(progress);
        Apply({glm::mix(current.colorTop, target.colorTop, t),
               glm::mix(current.colorMid, target.colorMid, t),
               glm::mix(current.colorBot, target.colorBot, t)});
        co_await engine::NextFrame{};
    }
}

}  // namespace aqueduct
