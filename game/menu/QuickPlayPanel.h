#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/puzzles/QuickPlay.h"

namespace aqueduct {

// The menu's quick play panel: three sizes and three difficulties to choose from, the last
// choice marked when it opens, and a play button that starts a freshly made puzzle of the
// choice. The menu's quick play button opens it; its close button or a start closes it.
class QuickPlayPanel : public engine::Component {
  public:
    enum Group { kSize = 0, kDifficulty = 1 };
    static constexpr glm::vec4 kChosen{0.36f, 0.62f, 0.86f, 1.0f};
    static constexpr glm::vec4 kOther{0.72f, 0.8f, 0.88f, 1.0f};

    engine::Ref<engine::GameObject> content;  // switched on while the panel is open
    std::vector<engine::Ref<engine::Image>> sizeImages;
    std::vector<engine::Ref<engine::Image>> difficultyImages;
    QuickPlay::Choice choice;

    void Open();
    void Close();
    void Choose(Group group, int index);
    void Play();

    void OnFirstFrame() override;

  private:
    void ShowChoice();
    bool started_ = false;
};

}  // namespace aqueduct
