// ChapterIndicatorClick: a tappable chapter indicator: a tap selects its chapter, animated.

#include "game/menu/ChapterIndicatorClick.h"

#include "game/menu/ChapterSelector.h"

namespace aqueduct {

void ChapterIndicatorClick::OnTap() {
    if (ChapterSelector* selector = chapterSelector.get())
        selector->SetChapter(chapterNumber, true);
}

}  // namespace aqueduct
