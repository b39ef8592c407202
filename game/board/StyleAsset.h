#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/math/Curve.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Template.h"

namespace aqueduct {

// Every tunable timing, curve, colour, sprite and material of the presentation. Sprites,
// materials and the board template are named in the asset and found in the resource store.
struct StyleAsset {
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

    float pressedScale = 0.9f;
    glm::vec4 buttonNormal{1.0f};
    glm::vec4 buttonPressed{1.0f};
    engine::Curve buttonsCurve;
    glm::vec4 button3DNormal{1.0f};
    glm::vec4 button3DPressed{1.0f};
    glm::vec4 button3DDisabled{0.5f, 0.5f, 0.5f, 1.0f};
    float buttonsAnimDuration = 0.1f;
    float deltaPress = 0.05f;
    engine::Curve buttonPulseCurve;
    Sprites levelsNormalSprites;
    Sprites levelsPassedSprites;
    Sprites levelsLockedSprites;
    Sprites levelLines;
    float lightAttenuationOpen = 1.0f;
    float lightAttenuationLocked = 0.6f;
    std::shared_ptr<engine::Material> chaptersMatTop;
    std::shared_ptr<engine::Material> chaptersMatBottom;
    std::shared_ptr<engine::Material> chaptersMatTopLocked;
    std::shared_ptr<engine::Material> chaptersMatBottomLocked;
    engine::Curve starsInCurve;
    float singleStarAnimDuration = 0.3f;
    Sprites starsSprites;
    float cameraAnimDuration = 1.0f;
    engine::Curve indicatorPulseCurve;
    float indicatorPulseDuration = 0.3f;
    float dialogDelay = 0.5f;
    float speedIn = 1.0f;
    float speedOut = 1.0f;
    float yAtFullFilled = 0.05f;
    float yBecomeVisible = 0.016f;
    float yAt75pFill = 0.0375f;
    float yAt50pFill = 0.025f;
    float yAt25pFill = 0.0125f;
    engine::Curve hideCurve;
    engine::Curve showCurve;
    engine::Curve tutorialPulseCurve;
    std::vector<std::shared_ptr<engine::Material>> seasonsMaterialsToChange;
    std::shared_ptr<engine::Material> sluvetMaterial;
    float rotationDuration = 0.15f;
    engine::Curve rotationCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    float liftHeight = 0.1f;
    engine::Curve liftCurve;
    engine::Curve AOAlphaCurve;
    std::shared_ptr<engine::Template> boardTemplate;

    // Reads the asset; named sprites, materials and the template are looked up in the resource
    // store of the running world. On a problem returns none and names the file and field.
    static std::shared_ptr<StyleAsset> FromJson(const nlohmann::json& json, const std::string& file,
                                                std::string& error);
};

}  // namespace aqueduct
