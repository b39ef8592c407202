#pragma once

#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class ScreenButton;
class ScreenRect;
class ScreenText;
}  // namespace engine

namespace aqueduct {

// Small pieces the screen panels are made of: placed children, cards, texts from the text
// tables and captioned buttons with the press feel.
class ScreenParts {
  public:
    static const glm::vec4 kInk;
    static const glm::vec4 kCard;
    static const glm::vec4 kBlue;
    static const glm::vec4 kGrey;
    // A button caption the code sets itself rather than a key of the tables.
    static constexpr const char* kNoCaption = "";

    static engine::GameObject& Child(const std::string& name, engine::GameObject& parent);
    static engine::ScreenRect& Place(engine::GameObject& object, glm::vec2 offset, glm::vec2 size);
    static engine::ScreenRect& Stretch(engine::GameObject& object);
    // A rounded card of the panel colour, kept whole on the screen (shrunk where the screen is
    // too small for it), a margin in from its edges.
    static engine::GameObject& Card(const std::string& name, engine::GameObject& parent,
                                    glm::vec2 offset, glm::vec2 size);
    static constexpr float kScreenMargin = 12.0f;
    // A text of the text tables, by key, that follows the language.
    static engine::ScreenText& Line(engine::GameObject& object, const std::string& key,
                                    float fontSize, const glm::vec4& colour = kInk);
    // A rounded button with the press feel and a caption from the text tables (the caption's
    // object is the button's second child).
    static engine::ScreenButton& Button(engine::GameObject& parent, const std::string& name,
                                        glm::vec2 offset, glm::vec2 size,
                                        const std::string& captionKey,
                                        const glm::vec4& colour = kBlue);
};

}  // namespace aqueduct
