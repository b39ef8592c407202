// ScreenParts: the small pieces the screen panels are made of.

#include "content/scenes/ScreenParts.h"

#include "content/scenes/ScreenButtonPress.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/localization/LocalizedScreenText.h"

namespace aqueduct {

// Supplies the pieces that the screen builders put together. Child creates an empty object, Place
// or Stretch gives it its rect, and Card, Line and Button add the visible components. Card and
// Button call the smaller pieces themselves. The functions return references, so that callers can
// adjust the result further, such as its anchors, colour or onClick. No changing state is kept
// here: new objects go into the current World.
const glm::vec4 ScreenParts::kInk{0.22f, 0.3f, 0.42f, 1.0f};
const glm::vec4 ScreenParts::kCard{0.97f, 0.96f, 0.92f, 0.97f};
const glm::vec4 ScreenParts::kBlue{0.36f, 0.62f, 0.86f, 1.0f};
const glm::vec4 ScreenParts::kGrey{0.62f, 0.64f, 0.68f, 1.0f};

engine::GameObject& ScreenParts::Child(const std::string& name, engine::GameObject& parent) {
    return engine::World::Current().CreateObject(name, &parent.transform());
}

// Adds the rect rather than looking for one, so an object takes either Place or Stretch, once. The
// anchors stay at their defaults; a caller that wants a corner sets them on the returned rect.
engine::ScreenRect& ScreenParts::Place(engine::GameObject& object, glm::vec2 offset,
                                       glm::vec2 size) {
    auto& rect = object.AddComponent<engine::ScreenRect>();
    rect.offset = offset;
    rect.size = size;
    return rect;
}

engine::ScreenRect& ScreenParts::Stretch(engine::GameObject& object) {
    auto& rect = object.AddComponent<engine::ScreenRect>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    return rect;
}

engine::GameObject& ScreenParts::Card(const std::string& name, engine::GameObject& parent,
                                      glm::vec2 offset, glm::vec2 size) {
    engine::GameObject& card = Child(name, parent);
    engine::ScreenRect& rect = Place(card, offset, size);
    // A card meant to stand outside its parent has to turn this off afterwards, as the puzzle code
    // strip does.
    rect.keepInside = true;
    rect.insets = glm::vec4(kScreenMargin);
    auto& background = card.AddComponent<engine::Image>();
    background.color = kCard;
    background.cornerRadius = 28.0f;
    return card;
}

engine::ScreenText& ScreenParts::Line(engine::GameObject& object, const std::string& key,
                                      float fontSize, const glm::vec4& colour) {
    auto& text = object.AddComponent<engine::ScreenText>();
    text.fontSize = fontSize;
    text.color = colour;
    object.AddComponent<LocalizedScreenText>().localizedKey = key;
    return text;
}

engine::ScreenButton& ScreenParts::Button(engine::GameObject& parent, const std::string& name,
                                          glm::vec2 offset, glm::vec2 size,
                                          const std::string& captionKey, const glm::vec4& colour) {
    engine::GameObject& object = Child(name, parent);
    Place(object, offset, size);
    auto& image = object.AddComponent<engine::Image>();
    image.color = colour;
    // The pressed colour below is three quarters of the normal one, with full alpha: kBlue's red
    // of 0.36 becomes 0.27.
    image.cornerRadius = 20.0f;
    // The pressed picture must be the button's first child.
    ScreenButtonPress::Add(object, glm::vec4(glm::vec3(colour) * 0.75f, 1.0f), image.cornerRadius);
    engine::GameObject& caption = Child("Label", object);
    Stretch(caption);
    // Without a key no LocalizedScreenText is added, so a caption set by the caller stays.
    if (captionKey.empty()) {
        auto& text = caption.AddComponent<engine::ScreenText>();
        text.fontSize = 28.0f;
        text.color = glm::vec4(1.0f);
        text.bold = true;
    } else {
        Line(caption, captionKey, 28.0f, glm::vec4(1.0f)).bold = true;
    }
    return object.AddComponent<engine::ScreenButton>();
}

}  // namespace aqueduct
