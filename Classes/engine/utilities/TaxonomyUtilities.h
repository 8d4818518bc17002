#pragma once

#include <string>
#include <vector>

namespace engine {

/// Analytics counts whose taxonomy comes from data.
class TaxonomyUtilities {
public:
    TaxonomyUtilities() = delete;

    /// Counter, kingdom, phylum, class, family, genus, value (default "1") and attribute. No texts, no count.
    static void trackCounterFromStrings(const std::vector<std::string>& texts, int priority);
    /// The same, separated by "/".
    static void trackCounterFromString(const std::string& text, int priority);
};

}  // namespace engine
