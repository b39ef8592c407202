#pragma once

#include <string>
#include <vector>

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
    static const glm::vec4 kPill;
    // A button caption the code sets itself rather than a key of the tables.
    static constexpr const char* kNoCaption = "";

    // The player's text size against the authored one (1, 1.25 or 1.5): builders lay their
    // screens out for it.
    static float TextScale();
    // The height, in reference pixels, that `lines` lines of a text of `fontSize` take at the
    // player's text size (a text longer than its box's width is drawn on more lines).
    static float TextHeight(float fontSize, int lines = 1);

    // Rows stacked from a card's top down, `padding` above the first and below the last and `gap`
    // between them: the card's height and each row's centre, from the card's centre (up is +).
    struct Stack {
        float height = 0.0f;
        std::vector<float> centres;
    };
    static Stack StackRows(const std::vector<float>& heights, float padding, float gap);
    // The screen's size in reference pixels.
    static glm::vec2 ReferenceScreen();
    // A card's width: the authored one grown with the text size, as far as the screen allows
    // with `margin` to spare either side (and never below the authored one where it fits).
    static float CardWidth(float authored, float margin = 20.0f);
    // Two buttons of one size side by side, `gap` apart, where both fit in `width`; else one
    // above the other. Their offsets from the pair's middle and the height the pair takes.
    struct Pair {
        glm::vec2 first{0.0f}, second{0.0f};
        float height = 0.0f;
    };
    static Pair ButtonPair(glm::vec2 size, float gap, float width);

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
    // A white rounded button with the press feel and no caption, fixed at `anchor` of its
    // parent (the menu's entries in its corners, the quick play panel's choices).
    static engine::ScreenButton& Pill(engine::GameObject& parent, const std::string& name,
                                      glm::vec2 offset, glm::vec2 size,
                                      glm::vec2 anchor = glm::vec2(0.5f));
};

}  // namespace aqueduct
