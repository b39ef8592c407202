// Resources: data assets, templates and clips loaded by path ("Level_0_2", "Music/main").

#include "engine/resources/Resources.h"

namespace engine {

// Finds assets by asking the providers of a type in the order they were added, and remembers each
// outcome by type and path. Loads queued by LoadAsync go through the same cache when
// CompletePending reaches them. Files are looked up separately, in the search folders' order.
std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    const auto key = std::make_pair(type, std::string(path));
    if (auto it = cache_.find(key); it != cache_.end())
        return it->second;
    std::shared_ptr<void> found;
    if (auto it = providers_.find(type); it != providers_.end())
        for (auto& provider : it->second)
            if ((found = provider(path)))
                break;
    // A miss is stored as null too, so the providers are not asked again for that path until the
    // cache is cleared.
    cache_[key] = found;
    return found;
}

void Resources::AddSearchFolder(std::filesystem::path folder) {
    folders_.push_back(std::move(folder));
    // A new folder may change what a path leads to, remembered misses included; assets already
    // handed out live on through their shared pointers.
    cache_.clear();
}

std::optional<std::filesystem::path> Resources::FindFile(
    const std::filesystem::path& relative) const {
    // Normalising first exposes paths that climb out of the folder: "a/../../b" becomes "../b" and
    // is refused.
    if (relative.is_absolute() || relative.lexically_normal().string().starts_with(".."))
        return std::nullopt;
    for (auto& folder : folders_) {
        std::error_code ec;
        auto candidate = folder / relative;
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate;
    }
    return std::nullopt;
}

void Resources::CompletePending() {
    // The queue is emptied before any finish runs, so a load requested from inside one waits for a
    // later call.
    auto pending = std::move(pending_);
    pending_.clear();
    std::vector<PendingLoad> later;
    for (auto& p : pending) {
        // A request starts at 1: the first call lowers it to 0 and keeps it, the second runs it.
        if (p.op->framesLeft_ > 0) {
            --p.op->framesLeft_;
            later.push_back(std::move(p));
            continue;
        }
        p.finish();
        p.op->done_ = true;
    }
    later.insert(later.end(), std::make_move_iterator(pending_.begin()),
                 std::make_move_iterator(pending_.end()));
    pending_ = std::move(later);
}

}  // namespace engine
