/*
 * Maps the number of each level found below the content folder to its relative path without
 * extension.
 */
#include "support/Campaign.h"

#include <cctype>

#include "support/Folders.h"

namespace support {

std::map<int, std::string> campaignLevels() {
    const std::filesystem::path content = buildFolder() / "resources/data/content";
    std::map<int, std::string> levels;
    for (const auto& file : std::filesystem::recursive_directory_iterator(content / "states/levels")) {
        const std::string stem = file.path().stem();
        // Files not named by number are skipped; std::stoi would throw on them.
        if (!std::isdigit(stem.front())) continue;
        levels[std::stoi(stem)] = file.path().lexically_relative(content).replace_extension();
    }
    return levels;
}

}  // namespace support
