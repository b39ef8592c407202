// Style: gives every part of the game the style asset, and applies the saved quality level.

#include "game/board/Style.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/progress/SaveManager.h"

namespace aqueduct {

const StyleAsset& Style::Asset() {
    static const StyleAsset defaults;
    Style* s = Instance.get();
    return s && s->style ? *s->style : defaults;
}

void Style::OnCreate() {
    ClaimSharedInstance();
}

void Style::OnFirstFrame() {
    if (style) {
        const glm::vec4 restored(-5.5f, 16.0f, 0.0f, 0.0f);
        if (style->chaptersMatTopLocked)
            style->chaptersMatTopLocked->SetVector("_TransparencyY", restored);
        if (style->chaptersMatBottomLocked)
            style->chaptersMatBottomLocked->SetVector("_TransparencyY", restored);
    }
    UpdateQualitySettings();
}

void Style::UpdateQualitySettings() {
    // The saved quality level lives in the progress store; without a live store there is
    // nothing to apply.
    if (const SaveManager* save = SaveManager::Instance.get())
        ApplyQuality(save->qualityLevel());
}

void Style::ApplyQuality(int qualityLevel) {
    auto& app = engine::World::Current().app();
    engine::Material* piece =
        style && style->sluvetMaterial ? style->sluvetMaterial.get() : nullptr;
    if (qualityLevel >= 1) {
        app.shadowQuality = engine::ShadowQuality::All;
        if (piece) {
            piece->SetFloat("_AO_Strength", 0.8f);
            piece->SetFloat("_LightAttenuation", 0.95f);
        }
    } else if (qualityLevel == 0) {
        app.shadowQuality = engine::ShadowQuality::Disable;
        if (piece) {
            piece->SetFloat("_AO_Strength", 1.1f);
            piece->SetFloat("_LightAttenuation", 0.87f);
        }
    }
}

}  // namespace aqueduct
