#pragma once

#include <stdexcept>
#include <string>

// Raised inside the save reader when a stream is damaged or is not a save file; the reader
// turns it into the reason it hands back.
class NrbfError : public std::runtime_error {
  public:
    explicit NrbfError(const std::string& reason) : std::runtime_error(reason) {}
};
