// Files between the player and the page's game: downloads and the file chooser.
#include "frontends/web/PageFiles.h"

#include <emscripten/emscripten.h>

#include <utility>

// frontends/web/js/files.js
extern "C" {
// Passes downloads to the page's script and brings a chosen file back. Pick parks its call-back in
// the one slot of Waiting, and the script's later call of the exported function reaches Answer,
// which takes the call-back out and runs it once.
int aq_files_offer(const char* fileName, const std::uint8_t* bytes, std::size_t size);
int aq_files_pick(double maxBytes);
}

extern "C" EMSCRIPTEN_KEEPALIVE void aq_files_answer(const std::uint8_t* bytes, std::size_t size,
                                                     const char* error) {
    web::PageFiles::Answer(bytes, size, error);
}

namespace web {

PageFiles::Picked& PageFiles::Waiting() {
    static Picked waiting;
    return waiting;
}

bool PageFiles::Offer(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
    return aq_files_offer(fileName.c_str(), bytes.data(), bytes.size()) != 0;
}

bool PageFiles::Pick(std::size_t maxBytes, Picked picked) {
    // Stored before the chooser opens, so that an answer finds it however early it comes.
    Waiting() = std::move(picked);
    return aq_files_pick(static_cast<double>(maxBytes)) != 0;
}

void PageFiles::Answer(const std::uint8_t* bytes, std::size_t size, const char* error) {
    // The slot is emptied before the call, so the call-back can itself call Pick without its new
    // request being wiped.
    Picked picked = std::exchange(Waiting(), nullptr);
    if (!picked)
        return;
    if (error && *error)
        picked(std::nullopt, error);
    else
        picked(std::vector<std::uint8_t>(bytes, bytes + size), std::string());
}

}  // namespace web
