// Every file the game keeps, read and written as the game does: the preferences, the save file
// and the cloud saved game. A FIFO in a file's place never stalls its reader; a write follows no
// link planted at the fixed temporary name writes once went through; the leftovers of a killed
// write are removed when the game starts (or, for the cloud's folder, when the player signs in).

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/progress/SaveGameSystem.h"
#include "game/progress/SaveManager.h"
#include "game/progress/cloud/JsonHelper.h"
#include "game/progress/cloud/PlayGamesScript.h"
#include "game/progress/save/SaveFile.h"
#include "game/progress/save/Saves.h"
#include "support/ProcessRun.h"
#include "support/TempFolder.h"

namespace aqueduct {
namespace {

namespace fs = std::filesystem;

std::string Content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<LevelsData> Chapters(std::vector<std::vector<std::int32_t>> chapters) {
    std::vector<LevelsData> data;
    for (auto& levels : chapters)
        data.push_back(LevelsData{std::move(levels), ""});
    return data;
}

// The game, started on the data folder for half a second.
void StartTheGame(const fs::path& data) {
    const ProcessResult run =
        RunProcess({std::string(AQ_BINARY_DIR) + "/app/aqueduct", "--headless", "--seconds", "0.5",
                    "--data-dir", data.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

// One kind of file the game keeps.
class StoredFile {
  public:
    virtual ~StoredFile() = default;
    virtual fs::path Path() const = 0;
    // The fixed temporary name this file's writes once went through, opened with truncation.
    virtual std::string OldTemporaryName() const = 0;
    // Reads the file as the game does; whether the game carries on as it should without it.
    virtual bool ReadAndCarryOn() = 0;
    // Writes a change as the game does; whether it reads back.
    virtual bool WriteAndReadBack() = 0;
    // What clears the file's folder of leftovers: the game's start, or the sign-in.
    virtual void Start() = 0;
};

// "prefs.json": without a readable file the settings are the defaults.
class PrefsFile : public StoredFile {
  public:
    fs::path Path() const override { return dir_ / "prefs.json"; }
    std::string OldTemporaryName() const override { return "prefs.json.tmp"; }
    bool ReadAndCarryOn() override {
        engine::Preferences prefs;
        prefs.Open(dir_);
        return prefs.GetInt("sound", 1) == 1;
    }
    bool WriteAndReadBack() override {
        {
            engine::Preferences prefs;
            prefs.Open(dir_);
            prefs.SetInt("sound", 0);
        }
        engine::Preferences again;
        again.Open(dir_);
        return again.GetInt("sound", 1) == 0;
    }
    void Start() override { StartTheGame(dir_); }

  private:
    const fs::path dir_ = testing_support::TempFolder("stored-prefs");
};

// "sluvet_save.sav": a file that cannot be read is set aside and the game starts without
// progress.
class SaveGameFile : public StoredFile {
  public:
    SaveGameFile() { world_.app().persistentDataPath = dir_; }
    fs::path Path() const override { return dir_ / "sluvet_save.sav"; }
    std::string OldTemporaryName() const override { return "sluvet_save.sav.tmp"; }
    bool ReadAndCarryOn() override {
        if (SaveGameSystem::LoadGame("sluvet_save"))
            return false;
        int keptAside = 0;
        for (const auto& entry : fs::directory_iterator(dir_))
            keptAside += SaveFile::IsKeptAside(entry.path().filename().string(), "sluvet_save.sav");
        return keptAside == 1;
    }
    bool WriteAndReadBack() override {
        const Saves written(Chapters({{3, -1}}));
        if (!SaveGameSystem::SaveGame(written, "sluvet_save"))
            return false;
        const std::unique_ptr<SaveGame> loaded = SaveGameSystem::LoadGame("sluvet_save");
        const auto* saves = dynamic_cast<const Saves*>(loaded.get());
        return saves && *saves == written;
    }
    void Start() override { StartTheGame(dir_); }

  private:
    const fs::path dir_ = testing_support::TempFolder("stored-save");
    engine::World world_;
};

// "GPGS" in the cloud folder: without a readable cloud file the local progress stays.
class CloudFile : public StoredFile {
  public:
    CloudFile() {
        world_.app().persistentDataPath = data_;
        world_.app().cloudFolder = cloud_;
        world_.prefs().Open(data_);
        store_ = &world_.CreateObject("SaveManager").AddComponent<SaveManager>();
        script_ = &world_.CreateObject("PlayGamesScript").AddComponent<PlayGamesScript>();
        world_.Step(1.0f / 60.0f);
        store_->ChaptersData = Chapters({{3, 3}, {2, -1}});
    }
    fs::path Path() const override { return cloud_ / "GPGS"; }
    std::string OldTemporaryName() const override { return "GPGS.tmp"; }
    bool ReadAndCarryOn() override {
        const auto local = store_->ChaptersData;
        script_->GPGSInit();
        return store_->ChaptersData == local;
    }
    bool WriteAndReadBack() override {
        script_->GPGSInit();
        script_->SaveDataToCloud();
        return Content(Path()) == JsonHelper::ToJson(*store_->ChaptersData);
    }
    void Start() override { script_->GPGSInit(); }

  private:
    const fs::path data_ = testing_support::TempFolder("stored-cloud-data");
    const fs::path cloud_ = testing_support::TempFolder("stored-cloud");
    engine::World world_;
    SaveManager* store_ = nullptr;
    PlayGamesScript* script_ = nullptr;
};

struct Kind {
    const char* name;
    std::function<std::unique_ptr<StoredFile>()> make;
};

// A row is named by its name, in the test's name too.
void PrintTo(const Kind& row, std::ostream* os) {
    *os << row.name;
}

class StoredFiles : public ::testing::TestWithParam<Kind> {};

TEST_P(StoredFiles, AFifoInTheFilesPlaceDoesNotStallItsReader) {
    const auto file = GetParam().make();
    ASSERT_EQ(::mkfifo(file->Path().c_str(), 0600), 0);
    engine::LogCapture log;
    EXPECT_TRUE(file->ReadAndCarryOn());
    EXPECT_TRUE(log.Contains("is not a regular file", true));
}

TEST_P(StoredFiles, WritesFollowNoLinkPlantedAtTheOldTemporaryName) {
    const auto file = GetParam().make();
    const fs::path folder = file->Path().parent_path();
    std::ofstream(folder / "precious") << "progress";
    fs::create_symlink(folder / "precious", folder / file->OldTemporaryName());
    EXPECT_TRUE(file->WriteAndReadBack());
    EXPECT_EQ(Content(folder / "precious"), "progress");
}

TEST_P(StoredFiles, LeftoversOfKilledWritesAreRemovedAndNothingElse) {
    const auto file = GetParam().make();
    const fs::path folder = file->Path().parent_path();
    const fs::path leftover = folder / (file->Path().filename().string() + ".tmp-a1B2c3");
    std::ofstream(leftover) << "half a write";
    std::ofstream(folder / "notes.txt") << "mine";
    file->Start();
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_EQ(Content(folder / "notes.txt"), "mine");
}

INSTANTIATE_TEST_SUITE_P(
    Kept, StoredFiles,
    ::testing::Values(Kind{"Preferences", [] { return std::make_unique<PrefsFile>(); }},
                      Kind{"SaveFile", [] { return std::make_unique<SaveGameFile>(); }},
                      Kind{"CloudSave", [] { return std::make_unique<CloudFile>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace aqueduct
