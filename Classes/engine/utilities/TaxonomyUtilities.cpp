#include "engine/utilities/TaxonomyUtilities.h"

#include <algorithm>
#include <array>

#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/utilities/StringUtilities.h"

namespace engine {

void TaxonomyUtilities::trackCounterFromStrings(const std::vector<std::string>& texts, int priority) {
    if (texts.empty()) return;
    std::array<std::string, 8> fields{"", "", "", "", "", "", tracking::ONE, ""};
    std::copy_n(texts.begin(), std::min(texts.size(), fields.size()), fields.begin());

    const auto& [counter, kingdom, phylum, className, family, genus, value, attribute] = fields;
    globals().getTrackManager().logCount(counter, kingdom, phylum, className, family, genus, value, attribute,
                                         priority);
}

void TaxonomyUtilities::trackCounterFromString(const std::string& text, int priority) {
    trackCounterFromStrings(StringUtilities::split(text, "/"), priority);
}

}  // namespace engine
