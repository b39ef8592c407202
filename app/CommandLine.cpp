// CommandLine: the options of the `aqueduct` command.

#include "app/CommandLine.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace aqueduct {
namespace {

// A plain decimal number. strtod rather than from_chars: the browser build's libc++ has no
// from_chars for floating point. What strtod takes beyond from_chars (leading blanks, a sign,
// hexadecimal) is turned away first.
bool ParseNumber(const std::string& text, double& out) {
    // The minus has to be allowed for exponents such as "1e-3", so "-5" gets through here too and
    // the caller's lower bound refuses it. Words such as "inf" and "nan" fail on their letters,
    // and "0x10" fails on its x.
    if (text.empty() || text.find_first_not_of("0123456789.eE-") != std::string::npos)
        return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so a value left by an
    // earlier call would refuse a good number.
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    // The end pointer must reach the end of the text: "1-2" stops after the 1 and "e" converts
    // nothing, so both are refused. "1e400" reads completely but sets ERANGE. `out` may have been
    // written even when the answer is false.
    return end == text.c_str() + text.size() && errno != ERANGE && std::isfinite(out);
}

// Takes the whole text or nothing: from_chars skips no blanks and accepts no plus sign, but it
// does accept a minus, so callers check the lower bound themselves. Empty text and numbers too big
// for an int come back as an error code, and "12a" fails because `ptr` stops before the end.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseDate(const std::string& text, engine::CalendarDate& out) {
    int y = 0, m = 0, d = 0;
    // The length is tested first, so positions 4 and 7 exist when they are read. It also forces
    // leading zeros: "2024-3-5" has eight characters and is refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    if (!ParseInt(text.substr(0, 4), y) || !ParseInt(text.substr(5, 2), m) ||
        !ParseInt(text.substr(8, 2), d))
        return false;
    // February stands at 29 here, so the table turns away the 30th in any year and the leap test
    // below decides about the 29th.
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be known to be 1 to 12 before `days[m - 1]` is read, so the order of these
    // tests matters. They also catch a minus that ParseInt let through: "2024--1-05" has its
    // dashes in the right places and gives month -1.
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > days[m - 1])
        return false;
    // 2024 and 2000 are leap years, 1900 and 2023 are not. `out` is written only after this last
    // test, so a refused date leaves it as it was.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (m == 2 && d == 29 && !leap)
        return false;
    out = {y, m, d};
    return true;
}

// The fixed step of the headless loop: below a tenth of a millisecond a second of game time
// takes ten thousand frames, and above a second the water and the camera jump past their
// checks.
constexpr double kMinStep = 1e-4;
// Both ends are allowed: Parse compares with < and >, so "--dt 1" and "--dt 0.0001" pass.
constexpr double kMaxStep = 1.0;
// The longest run and the latest screenshot: the game clock is a double that the smallest
// step must still move (near 1e12 s it no longer does), and the headless loop counts the frames
// to run in a 64-bit integer, which 1e20 s does not fit. A billion seconds is over 31 years.
constexpr double kMaxSeconds = 1e9;

// An extra content folder must be a folder; a missing one or a file would quietly give the
// built-in content only.
bool ContentFolder(const std::string& path, std::string& error) {
    // The overloads that take an error code report a failed lookup through it instead of throwing,
    // so an unreadable path ends as a message like the others.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return true;
    // Asked only to word the message: a plain file is told apart from a path that is not there.
    const bool exists = std::filesystem::exists(path, ec);
    error = "--content takes a content folder; \"" + path + "\" " +
            (exists ? "is not a folder" : "does not exist");
    return false;
}

}  // namespace

// Written by hand, so it has to follow changes elsewhere: the range of --dt is kMinStep to
// kMaxStep, and the defaults 1/60 and 1280x720 are those of the fields in the header.
const char* CommandLine::Usage() {
    return "usage: aqueduct [--headless] [options]\n"
           "  --headless            run the game loop without window or sound\n"
           "  --data-dir DIR        where the save file and the preferences live\n"
           "  --content DIR         extra content folder, searched before the built-in content\n"
           "  --script FILE         scripted input (a JSON array of steps)\n"
           "  --events              print each game event as one JSON object per line\n"
           "  --seconds N           stop after N simulated (headless) or real (window) seconds\n"
           "  --dt S                fixed step of the headless loop, 0.0001 .. 1 (default 1/60)\n"
           "  --date YYYY-MM-DD     the device date the game sees\n"
           "  --lang CODE           the device language the game sees\n"
           "  --cloud-dir DIR       folder that stands in for the cloud saved game\n"
           "  --screenshot FILE     write the frame at time --at T to a PNG and exit (window)\n"
           "  --at T                time of the screenshot in seconds\n"
           "  --hold                show the screenshot's frame in the window too and keep it\n"
           "                        there, the game held, until closed or --seconds pass\n"
           "  --stats               print frame rate, draw calls and start-up time (window)\n"
           "  --size WxH            window size (default 1280x720)\n"
           "  --daily               start today's daily puzzle (the date of --date or the clock)\n"
           "  --level C:L           start that level (chapter and level, zero-based)\n"
           "  --puzzle CODE         start the board a puzzle code encodes (refused if it is bad)\n"
           "  --help, -h            print these options and exit\n";
}

// `levelsCounts[i]` is the number of levels in chapter i. Only the upper ends are checked, so both
// numbers must already be zero or more. With counts {10, 12}, level 1:11 passes, 1:12 is refused
// with "levels 0 .. 11" and 2:0 with "chapters 0 .. 1".
bool CommandLine::LevelInChapters(const LevelAndChapterNum& level,
                                  const std::vector<int>& levelsCounts, std::string& error) {
    const auto chapters = static_cast<std::int32_t>(levelsCounts.size());
    // This has to come before the lookup below, which uses the chapter number as an index. An
    // empty list refuses chapter 0 as well.
    if (level.ChapterNum >= chapters) {
        error = "--level " + level.ToText() + ": Chapters.json has chapters 0 .. " +
                std::to_string(chapters - 1);
        return false;
    }
    const int levels = levelsCounts[static_cast<std::size_t>(level.ChapterNum)];
    if (level.LevelNum >= levels) {
        error = "--level " + level.ToText() + ": chapter " + std::to_string(level.ChapterNum) +
                " has levels 0 .. " + std::to_string(levels - 1);
        return false;
    }
    return true;
}

// Reads the arguments from left to right and stops at the first bad one, leaving the reason in
// `error`. An option given twice keeps its last value. Whether options make sense together is not
// checked here.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string& error) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fetches the value that follows an option and moves `i` onto it, so the loop does not
        // read it again as an option. A next argument that starts with "--" counts as a missing
        // value: "--seconds --events" says that --seconds needs one. A single dash is let through,
        // so "--seconds -5" reaches the range check. `a` still refers to the option afterwards,
        // which the later messages rely on.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--events") {
            cl.events = true;
        } else if (a == "--stats") {
            cl.stats = true;
        } else if (a == "--daily") {
            cl.daily = true;
        } else if (a == "--hold") {
            cl.hold = true;
        } else if (a == "--data-dir" || a == "--content" || a == "--script" || a == "--lang" ||
                   a == "--screenshot" || a == "--cloud-dir" || a == "--puzzle") {
            if (!value(v))
                return std::nullopt;
            // An empty argument, as a shell passes for "", is a value to the lambda above, so it
            // is refused separately.
            if (v.empty()) {
                error = a + " needs a non-empty value";
                return std::nullopt;
            }
            if (a == "--data-dir")
                cl.dataDir = v;
            // The check comes before the path is stored, and it fills in `error` itself.
            if (a == "--content" && !ContentFolder(v, error))
                return std::nullopt;
            if (a == "--content")
                cl.contentDir = v;
            if (a == "--script")
                cl.scriptPath = v;
            if (a == "--lang")
                cl.lang = v;
            if (a == "--screenshot")
                cl.screenshot = v;
            if (a == "--cloud-dir")
                cl.cloudDir = v;
            if (a == "--puzzle")
                cl.puzzle = v;
        } else if (a == "--seconds" || a == "--dt" || a == "--at") {
            if (!value(v))
                return std::nullopt;
            double n = 0;
            // One branch serves three options with two ranges: --dt has a smallest step above
            // zero, while --seconds and --at may be 0.
            const bool step = a == "--dt";
            // The comparisons run only when the text was a number. "--dt 0" is refused by its
            // lower bound and "--seconds 0" is taken.
            if (!ParseNumber(v, n) || n < (step ? kMinStep : 0.0) ||
                n > (step ? kMaxStep : kMaxSeconds)) {
                error = a + " takes a number" +
                        std::string(step ? " of seconds from 0.0001 to 1"
                                         : " of seconds from 0 to 1000000000") +
                        ", not \"" + v + "\"";
                return std::nullopt;
            }
            if (a == "--seconds")
                cl.seconds = n;
            if (a == "--dt")
                cl.dt = static_cast<float>(n);
            if (a == "--at")
                cl.screenshotAt = n;
        } else if (a == "--date") {
            if (!value(v))
                return std::nullopt;
            engine::CalendarDate date;
            if (!ParseDate(v, date)) {
                error = "--date takes a date YYYY-MM-DD, not \"" + v + "\"";
                return std::nullopt;
            }
            cl.date = date;
        } else if (a == "--level") {
            if (!value(v))
                return std::nullopt;
            // Only the form is settled here. Whether the chapter and level exist is asked through
            // LevelInChapters once the content is loaded.
            cl.level = LevelAndChapterNum::FromText(v);
            if (!cl.level) {
                error = "--level takes CHAPTER:LEVEL, both zero-based, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--size") {
            if (!value(v))
                return std::nullopt;
            // Splits at the first small x: "1280x720x2" leaves "720x2" for the height, which
            // ParseInt refuses. Each side must be 64 to 8192. The fields are written before the
            // check, but a refusal returns no CommandLine, so a half-read size does not get out.
            const auto x = v.find('x');
            if (x == std::string::npos || !ParseInt(v.substr(0, x), cl.width) ||
                !ParseInt(v.substr(x + 1), cl.height) || cl.width < 64 || cl.height < 64 ||
                cl.width > 8192 || cl.height > 8192) {
                error = "--size takes WIDTHxHEIGHT, not \"" + v + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return cl;
}

}  // namespace aqueduct
