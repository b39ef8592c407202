// The two layers of the save, held to the same three rules: the bytes on disk (SaveFile) and the
// progress written through them (SaveGameSystem). With no file nothing exists, nothing reads and a
// delete succeeds; a write that fails keeps the previous save and says so; a delete that cannot
// remove the save says so.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "frontends/headless/EventStream.h"
#include "game/progress/SaveGameSystem.h"
#include "game/progress/save/SaveFile.h"
#include "game/progress/save/Saves.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace aqueduct {
namespace {

namespace fs = std::filesystem;

constexpr const char* kName = "sluvet_save";

std::size_t FilesIn(const fs::path& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
}

class SaveLayer {
  public:
    virtual ~SaveLayer() = default;
    fs::path File() const { return dir_ / "sluvet_save.sav"; }
    // Where the layer says the save lies.
    virtual fs::path NamedPath() = 0;
    virtual bool Exists() = 0;
    // Whether a save reads; when none does, why (empty where the layer gives no reason).
    virtual bool Reads(std::string& why) = 0;
    virtual bool Delete(std::string& why) = 0;
    // A small save, written; whether the layer says it was.
    virtual bool WriteSmall() = 0;
    // A save larger than the files may grow, written; whether the layer reports the failure.
    virtual bool WriteTooLargeIsReported(std::size_t fileLimit) = 0;
    // Whether the small save is what reads back.
    virtual bool ReadsTheSmallOne() = 0;
    // Whether the layer says why a read or a delete failed (the progress layer only answers).
    virtual bool GivesReasons() const = 0;

  protected:
    const fs::path dir_ = testing_support::TempFolder("save-layer");
};

class BytesLayer : public SaveLayer {
  public:
    fs::path NamedPath() override { return SaveFile::Path(dir_, kName); }
    bool Exists() override { return SaveFile::Exists(dir_, kName); }
    bool Reads(std::string& why) override { return SaveFile::Read(dir_, kName, why).has_value(); }
    bool Delete(std::string& why) override { return SaveFile::Delete(dir_, kName, why); }
    bool WriteSmall() override { return !SaveFile::Write(dir_, kName, Small()); }
    bool WriteTooLargeIsReported(std::size_t fileLimit) override {
        std::optional<std::string> failure;
        {
            FileSizeLimit limit(fileLimit);
            failure = SaveFile::Write(dir_, kName, std::vector<std::uint8_t>(fileLimit * 5, 4));
        }
        return failure && failure->find("cannot write") != std::string::npos;
    }
    bool ReadsTheSmallOne() override {
        std::string why;
        return SaveFile::Read(dir_, kName, why) == Small();
    }
    bool GivesReasons() const override { return true; }

  private:
    static std::vector<std::uint8_t> Small() { return std::vector<std::uint8_t>(100, 3); }
};

class ProgressLayer : public SaveLayer {
  public:
    ProgressLayer() { world_.app().persistentDataPath = dir_; }
    fs::path NamedPath() override { return SaveGameSystem::GetSavePath(kName); }
    bool Exists() override { return SaveGameSystem::DoesSaveGameExist(kName); }
    bool Reads(std::string&) override { return SaveGameSystem::LoadGame(kName) != nullptr; }
    bool Delete(std::string&) override { return SaveGameSystem::DeleteSaveGame(kName); }
    bool WriteSmall() override { return SaveGameSystem::SaveGame(Progress(1, 3), kName); }
    // Reported by the answer, and by no "SaveWritten" line.
    bool WriteTooLargeIsReported(std::size_t fileLimit) override {
        EventStream events(world_, nullptr);
        bool written = true;
        {
            FileSizeLimit limit(fileLimit);
            written = SaveGameSystem::SaveGame(Progress(20, 60), kName);
        }
        for (const auto& line : events.Lines())
            if (line["event"] == "SaveWritten")
                return false;
        return !written;
    }
    bool ReadsTheSmallOne() override {
        const std::unique_ptr<SaveGame> loaded = SaveGameSystem::LoadGame(kName);
        const auto* saves = dynamic_cast<const Saves*>(loaded.get());
        return saves && *saves == Progress(1, 3);
    }
    bool GivesReasons() const override { return false; }

  private:
    static Saves Progress(int chapters, int levels) {
        Saves saves(std::vector<LevelsData>{});
        for (int chapter = 0; chapter < chapters; ++chapter)
            saves.ChaptersData->push_back(LevelsData{std::vector<std::int32_t>(levels, 3), ""});
        return saves;
    }
    engine::World world_;
};

struct Layer {
    const char* name;
    std::function<std::unique_ptr<SaveLayer>()> make;
};

// A row is named by its name, in the test's name too.
void PrintTo(const Layer& row, std::ostream* os) {
    *os << row.name;
}

class SaveLayers : public ::testing::TestWithParam<Layer> {};

TEST_P(SaveLayers, WithNoFileNothingExistsNothingReadsAndDeleteSucceeds) {
    const auto layer = GetParam().make();
    engine::LogCapture log;
    EXPECT_EQ(layer->NamedPath(), layer->File());
    EXPECT_FALSE(layer->Exists());
    std::string why;
    EXPECT_FALSE(layer->Reads(why));
    if (layer->GivesReasons()) {
        EXPECT_NE(why.find("sluvet_save.sav"), std::string::npos) << why;
    }
    EXPECT_TRUE(layer->Delete(why)) << why;
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST_P(SaveLayers, AFailedWriteKeepsThePreviousSaveAndSaysSo) {
    const auto layer = GetParam().make();
    ASSERT_TRUE(layer->WriteSmall());
    EXPECT_TRUE(layer->WriteTooLargeIsReported(fs::file_size(layer->File()) + 16));
    EXPECT_TRUE(layer->ReadsTheSmallOne());
    EXPECT_EQ(FilesIn(layer->File().parent_path()), 1u) << "no temporary file is left";
}

TEST_P(SaveLayers, DeleteRemovesTheSaveAndADeleteThatFailsSaysSo) {
    const auto layer = GetParam().make();
    ASSERT_TRUE(layer->WriteSmall());
    std::string why;
    EXPECT_TRUE(layer->Delete(why)) << why;
    EXPECT_FALSE(fs::exists(layer->File()));
    fs::create_directories(layer->File() / "inside");
    EXPECT_FALSE(layer->Delete(why));
    if (layer->GivesReasons()) {
        EXPECT_FALSE(why.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Both, SaveLayers,
    ::testing::Values(Layer{"Bytes", [] { return std::make_unique<BytesLayer>(); }},
                      Layer{"Progress", [] { return std::make_unique<ProgressLayer>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace aqueduct
