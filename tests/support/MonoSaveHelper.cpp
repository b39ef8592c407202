// MonoSaveHelper: the C# save helper run under Mono.

#include "support/MonoSaveHelper.h"

#include <vector>

namespace {

#if defined(AQ_MONO) && defined(AQ_SAVE_HELPER)
// Both paths come from build definitions; if either is undefined, both become empty and
// Unavailable reports it.
constexpr const char* kMono = AQ_MONO;
constexpr const char* kHelper = AQ_SAVE_HELPER;
#else
constexpr const char* kMono = "";
constexpr const char* kHelper = "";
#endif

}  // namespace

// An empty result means that the helper can be run, otherwise it is the reason to show. Call it
// before Write or Read, which start the process without checking the paths.
std::string MonoSaveHelper::Unavailable() {
    if (std::string(kMono).empty()) {
        return "mono and mcs were not found when the build was configured "
               "(apt-get install mono-runtime mono-mcs)";
    }
    if (!std::filesystem::exists(kMono) || !std::filesystem::exists(kHelper)) {
        return std::string("mono (") + kMono + ") or the save helper (" + kHelper + ") is missing";
    }
    return "";
}

ProcessResult MonoSaveHelper::Write(const std::filesystem::path& file, const std::string& text,
                                    int spare, const std::string& sharedName) {
    std::vector<std::string> argv{
        kMono, kHelper, "write", file.string(), text, "--spare", std::to_string(spare)};
    // The option is left out for an empty name, while --spare is passed even when it is 0.
    if (!sharedName.empty()) {
        argv.insert(argv.end(), {"--shared-name", sharedName});
    }
    return RunProcess(argv);
}

ProcessResult MonoSaveHelper::Read(const std::filesystem::path& file, bool capacities) {
    std::vector<std::string> argv{kMono, kHelper, "read", file.string()};
    // The flag goes after the file name, and without it the command is a plain read.
    if (capacities) {
        argv.push_back("--capacities");
    }
    return RunProcess(argv);
}
