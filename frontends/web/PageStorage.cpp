// The data directory kept in the browser's IndexedDB.
#include "frontends/web/PageStorage.h"

#include <memory>

// frontends/web/js/storage.js
extern "C" void aq_storage_mount(const char* folder, void (*ready)(void*), void* user);

namespace web {
namespace {

void Ready(void* user) {
    const std::unique_ptr<std::function<void()>> ready(static_cast<std::function<void()>*>(user));
    (*ready)();
}

}  // namespace

void PageStorage::Mount(const std::filesystem::path& folder, std::function<void()> ready) {
    // The page holds on to the call-back until the stored files are read; Ready takes it back.
    auto pending = std::make_unique<std::function<void()>>(std::move(ready));
    aq_storage_mount(folder.c_str(), &Ready, pending.release());
}

}  // namespace web
