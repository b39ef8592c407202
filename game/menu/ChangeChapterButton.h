#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/menu/Button3D.h"

namespace aqueduct {

class ChapterSelector;

enum class ChangeChapterButtonType : std::int32_t { Prev = -1, Next = 1 };

// The previous or next chapter button of the menu. It is disabled (greyed, taking no presses)
// on the first chapter (Prev) or the last one (Next).
class ChangeChapterButton : public Button3D {
  public:
    ChangeChapterButtonType buttonType = ChangeChapterButtonType::Next;
    engine::Ref<ChapterSelector> chapterSelector;

    void UpdateButtonState();
    void Enable();
    void Disable();

    void Tap() override;
};

}  // namespace aqueduct
