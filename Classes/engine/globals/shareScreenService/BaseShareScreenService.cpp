/*
 * Turns a configured share record into one text and an image path, then hands both to the
 * platform's subclass.
 */
#include "engine/globals/shareScreenService/BaseShareScreenService.h"

#include "engine/globals/Config.h"
#include "engine/globals/shareScreenService/ShareScreenData.h"
#include "engine/utilities/StringUtilities.h"

namespace engine {

void BaseShareScreenService::openShareScreen(const std::string& recordName, const Symbols& symbols) {
    const auto& record = config<ShareScreenData>(recordName);
    mReplacementSymbols = symbols;

    std::vector<std::string> lines = record.getLinesOfText();
    for (std::string& line : lines) {
        // Symbols are applied in key order, each to the result of the one before. With A giving B
        // and B giving C, a line "A" ends up as "C".
        for (const auto& [symbol, replacement] : mReplacementSymbols) {
            line = StringUtilities::replaceAllSymbols(std::move(line), symbol, replacement);
        }
    }
    openShareScreenInternal(StringUtilities::join(lines, "\n\n"), record.getImagePath());
}

}  // namespace engine
