#pragma once

#include <filesystem>
#include <string>

#include "support/ProcessRun.h"

// The C# save helper run under Mono: the .NET binary formatter's side of the interop tests.
class MonoSaveHelper {
  public:
    // Empty when the helper can be run, else why not (the tests then skip).
    static std::string Unavailable();
    // Writes FILE from cloud text (or "null"); every list gets `spare` slots beyond its count;
    // a non-empty sharedName gives every chapter that one string instance.
    static ProcessResult Write(const std::filesystem::path& file, const std::string& text,
                               int spare = 0, const std::string& sharedName = "");
    // Prints the cloud text, and with capacities a second line of list capacities.
    static ProcessResult Read(const std::filesystem::path& file, bool capacities = false);
};
