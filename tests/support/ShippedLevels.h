#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/board/LevelAsset.h"

namespace testing_support {

// Every level of content/Resources by file name; a file that does not read is a test failure.
std::vector<std::pair<std::string, std::shared_ptr<aqueduct::LevelAsset>>> ShippedLevels();

}  // namespace testing_support
