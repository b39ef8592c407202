// PuzzleCode: a short text of letters and digits that opens the same board anywhere.

#include "game/codes/PuzzleCode.h"

#include "game/codes/ArithmeticDecoder.h"
#include "game/codes/ArithmeticEncoder.h"
#include "game/codes/BoardCode.h"
#include "game/codes/CodeText.h"
#include "game/codes/PuzzleCheck.h"
#include "game/puzzles/CalendarDays.h"
#include "game/puzzles/LevelGenerator.h"

namespace aqueduct {
namespace {

// Packs a board, or the recipe for a generated one, into a checked text and opens it again.
// Writing runs from encoder fields through bits and five-bit symbols to CodeText; reading takes
// the same steps backwards, with ReadBody branching on the origin. Each field must be read with
// the count it was written with. Read accepts a code only if its contents write back to the same
// text, and Open then has PuzzleCheck confirm that the board can be won.
constexpr std::uint32_t kOrigins = 4;
// The number of values the version field can take: a generator version must lie in 0 .. 15 to be
// written.
constexpr std::uint32_t kVersions = 16;
constexpr int kSeedBits = 64;
// Days since 1970-01-01, in 24 bits: 45 000 years of daily puzzles.
constexpr int kDayBits = 24;

// Puts the format symbol first, then packs five bits to a symbol, high bit first, filling the last
// with zeros. The bits 1011011 become 10110 and 11000, so the symbols are 1, 22, 24.
std::vector<int> Symbols(const std::vector<bool>& bits) {
    std::vector<int> symbols{PuzzleCode::kFormat};
    for (std::size_t i = 0; i < bits.size(); i += 5) {
        int symbol = 0;
        for (std::size_t b = i; b < i + 5; ++b)
            symbol = 2 * symbol + (b < bits.size() && bits[b] ? 1 : 0);
        symbols.push_back(symbol);
    }
    return symbols;
}

// Starts at 1 to skip the format symbol. The zeros that filled the last symbol come back as extra
// bits at the end, since nothing in the code records the exact length.
std::vector<bool> Bits(const std::vector<int>& symbols) {
    std::vector<bool> bits;
    for (std::size_t i = 1; i < symbols.size(); ++i)
        for (int b = 4; b >= 0; --b)
            bits.push_back(((symbols[i] >> b) & 1) != 0);
    return bits;
}

}  // namespace

std::string PuzzleCode::Finish(ArithmeticEncoder& out) {
    return CodeText::Write(Symbols(out.Finish()));
}

std::optional<std::string> PuzzleCode::OfBoard(const LevelAsset& level, std::string& error) {
    bool orderKept = true;
    return OfBoard(level, error, orderKept);
}

// The board is checked before the encoder is made, since BoardCode::Write has no way to report
// failure. On refusal orderKept is left as the caller set it.
std::optional<std::string> PuzzleCode::OfBoard(const LevelAsset& level, std::string& error,
                                               bool& orderKept) {
    if (!BoardCode::Writable(level, error))
        return std::nullopt;
    ArithmeticEncoder out;
    out.EncodeUniform(static_cast<std::uint32_t>(Origin::Board), kOrigins);
    BoardCode::Write(level, out, orderKept);
    return Finish(out);
}

// The board itself is not stored, only what the generator needs to make it again. The version is
// included because the same seed gives the same puzzle only with the same generator.
std::string PuzzleCode::OfQuickPlay(const QuickPlay::Choice& choice, std::uint64_t seed,
                                    int version) {
    ArithmeticEncoder out;
    out.EncodeUniform(static_cast<std::uint32_t>(Origin::Quick), kOrigins);
    out.EncodeUniform(static_cast<std::uint32_t>(version), kVersions);
    out.EncodeUniform(static_cast<std::uint32_t>(choice.size), 3);
    out.EncodeUniform(static_cast<std::uint32_t>(choice.difficulty), 3);
    out.EncodeBits(seed, kSeedBits);
    return Finish(out);
}

std::string PuzzleCode::OfDaily(const engine::CalendarDate& date, int version) {
    ArithmeticEncoder out;
    out.EncodeUniform(static_cast<std::uint32_t>(Origin::Daily), kOrigins);
    out.EncodeUniform(static_cast<std::uint32_t>(version), kVersions);
    const std::int32_t day = CalendarDays::DayNumber(date);
    // The field holds no sign, so a day before day 0 is written as 0.
    out.EncodeBits(static_cast<std::uint64_t>(day < 0 ? 0 : day), kDayBits);
    return Finish(out);
}

std::optional<PuzzleCode::Opened> PuzzleCode::Read(std::string_view text, std::string& error) {
    const auto symbols = CodeText::Read(text, error);
    if (!symbols)
        return std::nullopt;
    // The format is tested before the body is touched, because the layout of the remaining symbols
    // depends on it. A higher number is reported as a later version and a lower one as a typing
    // mistake.
    if (symbols->front() != kFormat) {
        error = symbols->front() > kFormat
                    ? "the code comes from a later version of the game"
                    : "the code is mistyped (it does not start as a puzzle code does)";
        return std::nullopt;
    }
    auto opened = ReadBody(*symbols, error);
    // One code for each puzzle: what was read must write back as it was typed, so that no
    // stray characters ride along.
    if (opened && WrittenAgain(*opened) != CodeText::Write(*symbols)) {
        error = "the code is damaged (it does not hold a puzzle the game plays)";
        return std::nullopt;
    }
    return opened;
}

// Encodes from the opened fields, not from the symbols, so the comparison in Read shows whether
// those fields account for the whole code. A board that OfBoard refuses yields no code and fails
// it. Both sides are printed by CodeText::Write, so the typed case and dashes play no part.
std::string PuzzleCode::WrittenAgain(const Opened& opened) {
    if (opened.origin == Origin::Quick)
        return OfQuickPlay(opened.choice, opened.seed, opened.generatorVersion);
    if (opened.origin == Origin::Daily)
        return OfDaily(opened.date, opened.generatorVersion);
    std::string error;
    return OfBoard(*opened.level, error).value_or("");
}

// Takes the fields in the order the Of methods wrote them: the origin, then either a board or a
// generator version followed by the recipe.
std::optional<PuzzleCode::Opened> PuzzleCode::ReadBody(const std::vector<int>& symbols,
                                                       std::string& error) {
    ArithmeticDecoder in(Bits(symbols));
    Opened opened;
    opened.origin = static_cast<Origin>(in.DecodeUniform(kOrigins));
    if (opened.origin == Origin::Board) {
        opened.level = BoardCode::Read(in, error);
        return opened.level ? std::optional<Opened>(opened) : std::nullopt;
    }
    // The origin field has four values and three are in use, so the fourth can be decoded and has
    // to be turned away here.
    if (opened.origin != Origin::Quick && opened.origin != Origin::Daily) {
        error = "the code comes from a later version of the game";
        return std::nullopt;
    }
    opened.generatorVersion = static_cast<int>(in.DecodeUniform(kVersions));
    // An unknown version is refused before the rest is read, so no puzzle is made with a generator
    // other than the code's own.
    if (!LevelGenerator::Knows(opened.generatorVersion)) {
        error =
            "the code's puzzle was made by a generator this version of the game does not "
            "have (version " +
            std::to_string(opened.generatorVersion) + ")";
        return std::nullopt;
    }
    if (opened.origin == Origin::Daily)
        return MakeDaily(opened, static_cast<std::int64_t>(in.DecodeBits(kDayBits)), error);
    const auto size = in.DecodeUniform(3);
    const auto difficulty = in.DecodeUniform(3);
    opened.choice = {static_cast<QuickSize>(size), static_cast<QuickDifficulty>(difficulty)};
    opened.seed = in.DecodeBits(kSeedBits);
    return MakeQuick(opened, error);
}

// Takes the half-filled result by value, adds the board made from its choice and seed, and hands
// it back; a failed generation gives none.
std::optional<PuzzleCode::Opened> PuzzleCode::MakeQuick(Opened opened, std::string& error) {
    opened.level = DailyPuzzle::MakeFrom(QuickPlay::RequestFor(opened.choice, opened.seed),
                                         opened.seed, opened.generatorVersion);
    if (!opened.level) {
        error = "the code's puzzle could not be made";
        return std::nullopt;
    }
    return opened;
}

std::optional<PuzzleCode::Opened> PuzzleCode::MakeDaily(Opened opened, std::int64_t day,
                                                        std::string& error) {
    // The day comes from 24 bits, at most 16 777 215, so narrowing it to 32 bits loses nothing.
    opened.date = CalendarDays::DateOf(static_cast<std::int32_t>(day));
    opened.level = DailyPuzzle::Make(opened.date, opened.generatorVersion);
    if (!opened.level) {
        error = "the code's daily puzzle could not be made";
        return std::nullopt;
    }
    return opened;
}

// Solving is left to this step, so Read can still return a board that cannot be won.
std::optional<PuzzleCode::Opened> PuzzleCode::Open(std::string_view text, std::string& error) {
    auto opened = Read(text, error);
    if (!opened)
        return std::nullopt;
    // Uses the default node budget. A board too large to decide within it counts as not winnable
    // and is refused with that reason.
    const PuzzleCheck::Verdict verdict = PuzzleCheck::Check(*opened->level);
    if (!verdict.winnable) {
        error = "the code's puzzle cannot be played: " + verdict.problem;
        return std::nullopt;
    }
    opened->fewestTurns = verdict.fewestTurns;
    return opened;
}

}  // namespace aqueduct
