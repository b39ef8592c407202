// The data directory kept in the browser's IndexedDB, shared with the page's other tabs.
#include "frontends/web/PageStorage.h"

#include <memory>

// frontends/web/js/storage.js
extern "C" void aq_storage_mount(const char* folder, void (*ready)(void*), void* user,
                                 void (*changed)(const char*));

namespace web {
namespace {

PageStorage::Changed& ChangedHandler() {
    static PageStorage::Changed handler;
    return handler;
}

void Ready(void* user) {
    const std::unique_ptr<std::function<void()>> ready(static_cast<std::function<void()>*>(user));
    (*ready)();
}

void FileChanged(const char* path) {
    if (ChangedHandler() && path)
        ChangedHandler()(path);
}

}  // namespace

void PageStorage::Mount(const std::filesystem::path& folder, std::function<void()> ready,
                        Changed changed) {
    ChangedHandler() = std::move(changed);
    // The page holds on to the call-back until the stored files are read; Ready takes it back.
    auto pending = std::make_unique<std::function<void()>>(std::move(ready));
    aq_storage_mount(folder.c_str(), &Ready, pending.release(), &FileChanged);
}

}  // namespace web
