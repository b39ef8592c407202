#pragma once

#include <string>
#include <vector>

// Runs a program (no shell) and collects what it printed and how it ended.
struct ProcessResult {
    int exitCode = -1;  // -1 when it could not be started or was killed by a signal
    std::string out;
    std::string err;
};

ProcessResult RunProcess(const std::vector<std::string>& argv);
