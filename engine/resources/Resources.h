#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/AsyncOperation.h"

namespace engine {

// The outcome of an asynchronous resource load; `asset` is none when nothing of the asked type
// lies under the path.
template <class T>
class ResourceRequest : public AsyncOperation {
  public:
    std::shared_ptr<T> asset;
};

// Data assets, templates and clips loaded by path ("Level_0_2", "Music/main"). Providers are
// registered per type by the content; results are cached, so every load of a path shares one
// read-only asset. Files are searched in the search folders in order (a --content folder
// first, then the built-in content).
class Resources {
  public:
    template <class T>
    using Provider = std::function<std::shared_ptr<T>(std::string_view path)>;

    template <class T>
    void AddProvider(Provider<T> provider) {
        providers_[typeid(T)].push_back(
            [p = std::move(provider)](std::string_view path) -> std::shared_ptr<void> {
                return p(path);
            });
    }

    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }

    template <class T>
    std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path) {
        auto request = std::make_shared<ResourceRequest<T>>();
        pending_.push_back(
            {request, [this, request, p = std::string(path)] { request->asset = Load<T>(p); }});
        return request;
    }

    void AddSearchFolder(std::filesystem::path folder);
    const std::vector<std::filesystem::path>& SearchFolders() const { return folders_; }
    // The first existing file with this path relative to a search folder.
    std::optional<std::filesystem::path> FindFile(const std::filesystem::path& relative) const;
    void ClearCache() { cache_.clear(); }
    void CompletePending();

  private:
    using ErasedProvider = std::function<std::shared_ptr<void>(std::string_view)>;
    struct PendingLoad {
        std::shared_ptr<AsyncOperation> op;
        std::function<void()> finish;
    };
    std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);

    std::map<std::type_index, std::vector<ErasedProvider>> providers_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
    std::vector<std::filesystem::path> folders_;
    std::vector<PendingLoad> pending_;
};

}  // namespace engine
