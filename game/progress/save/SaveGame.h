#pragma once

// Base of everything that can be kept in a save file. It holds nothing itself; the file layer
// takes and hands back this type, and callers check for the kind they expect.
class SaveGame {
  public:
    virtual ~SaveGame() = 0;

  protected:
    SaveGame() = default;
    SaveGame(const SaveGame&) = default;
    SaveGame(SaveGame&&) = default;
    SaveGame& operator=(const SaveGame&) = default;
    SaveGame& operator=(SaveGame&&) = default;
};

inline SaveGame::~SaveGame() = default;
