// MyPuzzles: the boards the player made and kept, beside the save in the data folder.

#include "game/editor/MyPuzzles.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/app/AsideFile.h"
#include "engine/app/AtomicFile.h"
#include "engine/app/FolderLock.h"
#include "engine/core/ShallowJson.h"
#include "engine/log/Log.h"
#include "game/codes/CodeText.h"

namespace aqueduct {

// Keeps a list of named puzzle codes in step with a JSON file. The constructor reads the file, and
// Keep, Rename and Delete read it again before they change one entry and write the list back. A
// slot is an index into the list as last read, so it shifts down when an earlier entry is deleted.
MyPuzzles::MyPuzzles(const std::filesystem::path& folder) : file_(folder / kFileName) {
    Read();
}

void MyPuzzles::Read() {
    entries_.clear();
    std::ifstream in(file_, std::ios::binary);
    if (!in)
        return;
    std::stringstream text;
    text << in.rdbuf();
    bool tooDeep = false;
    // A parse failure comes back as a discarded value, which the next test catches along with a
    // wrong top-level shape.
    const nlohmann::json json = engine::ShallowJson::Parse(text.str(), tooDeep);
    if (json.is_discarded() || !json.is_object() || !json.contains("puzzles") ||
        !json["puzzles"].is_array()) {
        engine::Log::Error(file_.string() + " cannot be read; it is kept aside");
        std::string error;
        engine::AsideFile::Rename(file_, "bad", error);
        return;
    }
    for (const nlohmann::json& item : json["puzzles"]) {
        // A missing key yields a null here, which is not a string, so the entry is skipped and the
        // rest of the list still loads.
        if (!item.is_object() || !item.value("name", nlohmann::json()).is_string() ||
            !item.value("code", nlohmann::json()).is_string())
            continue;
        const std::string code = CodeText::Tidy(item["code"].get<std::string>());
        if (!code.empty())
            entries_.push_back({Trimmed(item["name"].get<std::string>()), code});
    }
}

bool MyPuzzles::Write() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Entry& entry : entries_)
        list.push_back({{"name", entry.name}, {"code", entry.code}});
    const nlohmann::ordered_json json = {{"puzzles", list}};
    problem_.clear();
    // The lock is held until the function returns, so it covers the whole write.
    const engine::FolderLock lock(file_.parent_path());
    return engine::AtomicFile::Write(file_, json.dump(2) + "\n", problem_);
}

// Names are cut at a whole character within the limit.
std::string MyPuzzles::Trimmed(std::string name) {
    if (name.size() <= kMaxNameBytes)
        return name;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. With 39 ASCII bytes and then a
    // two-byte character, name[40] is a continuation byte, so end steps back to 39 and the whole
    // character is dropped.
    std::size_t end = kMaxNameBytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0u) == 0x80u)
        --end;
    return name.substr(0, end);
}

int MyPuzzles::Keep(int slot, const std::string& code, const std::string& name) {
    Read();
    // An existing slot gets the new code but keeps its name; the name argument counts only for an
    // entry added at the end.
    if (Has(slot)) {
        entries_[static_cast<std::size_t>(slot)].code = code;
    } else {
        entries_.push_back({Trimmed(name), code});
        slot = static_cast<int>(entries_.size()) - 1;
    }
    Write();
    return slot;
}

bool MyPuzzles::Rename(int slot, const std::string& name) {
    Read();
    if (!Has(slot) || name.empty())
        return false;
    entries_[static_cast<std::size_t>(slot)].name = Trimmed(name);
    return Write();
}

bool MyPuzzles::Delete(int slot) {
    Read();
    if (!Has(slot))
        return false;
    entries_.erase(entries_.begin() + slot);
    return Write();
}

}  // namespace aqueduct
