// PuzzleSharing: handing puzzles and results to other players.

#include "game/editor/PuzzleSharing.h"

#include "engine/core/World.h"
#include "game/codes/PuzzleCode.h"
#include "game/flow/LevelLoader.h"
#include "game/localization/LanguageManager.h"
#include "game/puzzles/CalendarDays.h"

namespace aqueduct {
namespace {

// The link builders below append their "?..." query straight to this, so the address has to come
// without a query of its own.
std::string Page() {
    const std::string& address = engine::World::Current().app().pageAddress;
    return address.empty() ? PuzzleSharing::kPageAddress : address;
}

// Swaps the first occurrence only. A text that lacks the placeholder comes back unchanged, so a
// translation without "{n}" loses the number but still shows.
std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    if (const auto at = text.find(what); at != std::string::npos)
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

// The function-local static is made on the first call and shared by every caller after it, so
// subscribers and Copy meet at the same event.
engine::Event<std::string>& PuzzleSharing::CopiedEvent() {
    static engine::Event<std::string> copied{"TextCopied", {"text"}};
    return copied;
}

engine::Event<std::string>& PuzzleSharing::SharedEvent() {
    static engine::Event<std::string> shared{"TextShared", {"text"}};
    return shared;
}

// Callers have to expect an empty string: play kinds not listed here fall to the default.
std::string PuzzleSharing::CodeOfPlay(const LevelLoader& loader) {
    switch (loader.playKind()) {
        case LevelLoader::PlayKind::Daily:
            return PuzzleCode::OfDaily(loader.dailyDate());
        case LevelLoader::PlayKind::Quick:
            return PuzzleCode::OfQuickPlay(loader.quickChoice(), loader.quickSeed());
        case LevelLoader::PlayKind::Code:
        case LevelLoader::PlayKind::Test:
            return loader.openedCode();
        default:
            return {};
    }
}

std::string PuzzleSharing::PuzzleLink(const std::string& code) {
    std::string plain = code;
    // "AB-CD" goes into the link as "ABCD". Other characters pass through as they are, without URL
    // escaping.
    std::erase(plain, '-');
    return Page() + "?puzzle=" + plain;
}

std::string PuzzleSharing::DailyLink(const engine::CalendarDate& date) {
    return Page() + "?daily&date=" + CalendarDays::Text(date);
}

std::string PuzzleSharing::ResultText(const std::string& title, LevelStateEnum stars,
                                      GameModesEnum mode, int turns, int streak,
                                      const std::string& link) {
    const LanguageManager& texts = LanguageManager::Instance();
    std::string rating;
    // Simple mode shows a plain tick, and the stars passed in are ignored.
    if (mode == GameModesEnum::Simple) {
        rating = "✔";
    } else {
        // Compares the enum's numeric value with 1 to 3: a value of 2 gives two full stars and a
        // hollow one, 0 gives three hollow ones.
        for (int i = 1; i <= 3; ++i)
            rating += i <= static_cast<int>(stars) ? "★" : "☆";
    }
    // Exactly 1 takes the singular text; 0 takes the plural.
    std::string line = rating + " " +
                       Replaced(texts.GetTextValue(turns == 1 ? "{n} turn" : "{n} turns"), "{n}",
                                std::to_string(turns));
    if (streak > 0)
        line += " · " + Replaced(texts.GetTextValue(streak == 1 ? "day in a row" : "days in a row"),
                                 "{n}", std::to_string(streak));
    return "Aqueduct · " + title + "\n" + line + "\n" + link;
}

void PuzzleSharing::Copy(const std::string& text) {
    const engine::Application& app = engine::World::Current().app();
    if (app.copyText)
        app.copyText(text);
    CopiedEvent().Invoke(text);
}

void PuzzleSharing::Share(const std::string& text) {
    const engine::Application& app = engine::World::Current().app();
    // A share sheet that is absent or returns false falls through to Copy, so one call reports
    // either TextShared or TextCopied, not both.
    if (app.shareText && app.shareText(text)) {
        SharedEvent().Invoke(text);
        return;
    }
    Copy(text);
}

}  // namespace aqueduct
