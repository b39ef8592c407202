#pragma once

namespace aqueduct {

// Scene names and preference keys shared across the game.
struct Tags {
    static constexpr const char* SCENE_MENU = "Menu";
    static constexpr const char* SCENE_GAME = "LevelScene";
    // The puzzle editor: a board to make, test, keep and share.
    static constexpr const char* SCENE_EDITOR = "PuzzleEditor";
    static constexpr const char* SCENE_GENERATION_ROOM = "demoscene";
    static constexpr const char* SCENE_ICON_ROOM = "iconscene";
    static constexpr const char* SCENE_MAIN = "MainScene";

    static constexpr const char* SAVE_NAME = "sluvet_save";
    static constexpr const char* FIRST_START = "First Start";
    static constexpr const char* SESSIONS_COUNT = "Session count";
    static constexpr const char* QUALITY_LEVEL = "QualityLevel";
    static constexpr const char* SOUND_ON = "sound";
    // The settings panel's choices: music and sound effects each on or off under the sound
    // switch, the language chosen (its place in the language list plus one; 0 or none: the
    // device's), and the whole screen.
    static constexpr const char* MUSIC_ON = "music";
    static constexpr const char* EFFECTS_ON = "effects";
    static constexpr const char* LANGUAGE = "language";
    static constexpr const char* FULL_SCREEN = "fullscreen";
    static constexpr const char* TUTORIAL = "tutorial";
    static constexpr const char* CURRENT_LEVEL = "Current level";
    static constexpr const char* CURRENT_CHAPTER = "Current chapter";
    static constexpr const char* SAVED_LEVEL = "Saved Level";
    static constexpr const char* FIRST_START_SECOND_LEVEL = "First Start Second Level";
    static constexpr const char* FIRST_DEATH = "First Death";
    static constexpr const char* GAME_PASSED = "Game passed";
    static constexpr const char* MAX_LEVEL_NUM = "Max level number";
    static constexpr const char* STARS_AMOUNT = "Stars Amount";

    // The daily puzzle's record: the best rating of each date won ("Daily 2027-01-01", the
    // LevelStateEnum value), the day number of the last date won and the days in a row up to it.
    static constexpr const char* DAILY_RATING_PREFIX = "Daily ";
    static constexpr const char* DAILY_LAST_DAY = "Daily last day";
    static constexpr const char* DAILY_STREAK = "Daily streak";
    // Quick play: the size and difficulty chosen last, and the puzzles made so far (each new
    // puzzle's seed comes from it).
    static constexpr const char* QUICK_SIZE = "Quick play size";
    static constexpr const char* QUICK_DIFFICULTY = "Quick play difficulty";
    static constexpr const char* QUICK_COUNT = "Quick play count";

    // What the game can be asked to open at launch (Application::launchLink).
    static constexpr const char* LINK_DAILY = "daily";
};

}  // namespace aqueduct
