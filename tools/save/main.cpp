// aqueduct-save: look into and write the game's save file.
//
//   aqueduct-save show FILE        print the chapter list as cloud text, or null when absent
//   aqueduct-save write FILE TEXT  write a save file from cloud text (or null)
//   aqueduct-save restore KEPT SAVE
//                                  put a save the game set aside (KEPT, "<save>.bad-<date>") back
//                                  as SAVE, once it reads; a save already there is set aside
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/cloud/JsonHelper.h"
#include "game/progress/save/NrbfReader.h"
#include "game/progress/save/NrbfWriter.h"
#include "game/progress/save/SaveFile.h"
#include "game/progress/save/SaveLimits.h"

namespace {

constexpr int kDamaged = 1;
constexpr int kUsage = 2;

int Usage() {
    std::cerr << "usage: aqueduct-save show FILE\n"
                 "       aqueduct-save write FILE TEXT   (TEXT: cloud text or null)\n"
                 "       aqueduct-save restore KEPT SAVE (KEPT: a save the game set aside)\n";
    return kUsage;
}

// The file's bytes when they decode as a save; otherwise none, with the reason on stderr.
std::optional<std::vector<std::uint8_t>> ReadSave(const std::filesystem::path& file,
                                                  std::optional<Saves>& saves) {
    std::string error;
    auto bytes = SaveFile::ReadAt(file, error);
    if (!bytes) {
        std::cerr << "aqueduct-save: " << error << "\n";
        return std::nullopt;
    }
    saves = NrbfReader::Read(*bytes, error);
    if (!saves) {
        std::cerr << "aqueduct-save: " << file.string() << ": " << error << "\n";
        return std::nullopt;
    }
    return bytes;
}

int Show(const std::filesystem::path& file) {
    std::optional<Saves> saves;
    if (!ReadSave(file, saves))
        return kDamaged;
    std::cout << (saves->ChaptersData ? JsonHelper::ToJson(*saves->ChaptersData) : "null") << "\n";
    return 0;
}

int Write(const std::filesystem::path& file, const std::string& text) {
    Saves saves;
    if (text != "null") {
        std::string error;
        saves.ChaptersData = JsonHelper::FromJson(text, error);
        if (!saves.ChaptersData) {
            std::cerr << "aqueduct-save: " << error << "\n";
            return kUsage;
        }
        // A file the game's reader would refuse is not written.
        if (auto exceeded = SaveLimits::Check(*saves.ChaptersData)) {
            std::cerr << "aqueduct-save: " << *exceeded << "\n";
            return kUsage;
        }
    }
    if (auto failure = SaveFile::WriteAt(file, NrbfWriter().Write(saves))) {
        std::cerr << "aqueduct-save: " << *failure << "\n";
        return kDamaged;
    }
    return 0;
}

// Nothing is lost on the way: the kept file stays where it is, and a save in its place is set
// aside as the game sets a damaged one aside.
int Restore(const std::filesystem::path& kept, const std::filesystem::path& save) {
    std::optional<Saves> saves;
    const auto bytes = ReadSave(kept, saves);
    if (!bytes)
        return kDamaged;
    std::error_code ec;
    std::string error;
    if (std::filesystem::exists(std::filesystem::symlink_status(save, ec))) {
        const auto aside = SaveFile::KeepAside(save, error);
        if (!aside) {
            std::cerr << "aqueduct-save: " << error << "\n";
            return kDamaged;
        }
        std::cout << "the save that was there is kept as " << aside->string() << "\n";
    }
    if (auto failure = SaveFile::WriteAt(save, *bytes)) {
        std::cerr << "aqueduct-save: " << *failure << "\n";
        return kDamaged;
    }
    std::cout << "restored " << save.string() << " from " << kept.string() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "show" && argc == 3) {
        return Show(argv[2]);
    }
    if (command == "write" && argc == 4) {
        return Write(argv[2], argv[3]);
    }
    if (command == "restore" && argc == 4) {
        return Restore(argv[2], argv[3]);
    }
    return Usage();
}
