#pragma once

namespace game {
class RateMeData;
}

/// Whether to ask for a rating. What it remembers is kept on the device, and starts afresh with each version.
namespace game::rateMe {

bool isDue(const RateMeData& rules, int highestLevel);
void recordDisplay(int highestLevel);

/// The player has gone to the store, and is not asked again.
void recordRating();

}  // namespace game::rateMe
