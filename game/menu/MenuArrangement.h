#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/menu/MenuLayout.h"
#include "game/menu/OrientedPoses.h"

namespace aqueduct {

// Lays the menu out for the screen's shape (MenuLayout) when the menu starts and whenever the
// window changes its shape: each chapter island in its wide or tall arrangement, the chapter
// arrows, the chapter numerals and the corner buttons where the layout puts them on the menu's
// resting view, and the 3D buttons' touch squares. Runs before the chapter selector's first frame,
// so the menu is laid out before it first shows.
class MenuArrangement : public engine::Component {
  public:
    std::vector<engine::Ref<OrientedPoses>> islands;
    engine::Ref<engine::Transform> prevArrow;
    engine::Ref<engine::Transform> nextArrow;
    std::vector<engine::Ref<engine::Transform>> indicators;
    // The holder of the corner buttons, moved as a whole so that its first button stands in the
    // corner.
    engine::Ref<engine::Transform> cornerButtons;
    engine::Ref<engine::Transform> firstCornerButton;

    void Arrange();
    bool portrait() const { return portrait_; }

    void OnCreate() override;
    void OnFirstFrame() override { Arrange(); }
    void OnFrame() override;

  private:
    struct View {
        glm::vec3 eye{0.0f};
        glm::vec3 right{1.0f, 0.0f, 0.0f};
        glm::vec3 up{0.0f, 1.0f, 0.0f};
        glm::vec3 forward{0.0f, 0.0f, 1.0f};
        float halfHeight = 1.0f;
        float rate = 1.0f;
    };
    static View RestingView();
    // The world point at `height` that the resting view shows at `point`.
    static glm::vec3 WorldAt(const View& view, glm::vec2 point, float height);
    static glm::vec2 ViewPointOf(const View& view, const glm::vec3& world);
    void PlaceIslands(const View& view, const MenuLayout::Plan& plan);
    void PlaceArrows(const View& view, const MenuLayout::Plan& plan);
    void PlaceIndicators(const View& view, const MenuLayout::Plan& plan);
    void PlaceCorner(const View& view, const MenuLayout::Plan& plan);
    static void PlaceObject(engine::Transform& target, const glm::vec3& world);
    void SizeTouches(float least);

    bool portrait_ = false;
    int arrangedWidth_ = 0;
    int arrangedHeight_ = 0;
    // Where the arrows and the numerals stand as the menu was built (its landscape look).
    glm::vec3 prevHome_{0.0f};
    glm::vec3 nextHome_{0.0f};
    glm::vec3 indicatorsHome_{0.0f};
};

}  // namespace aqueduct
