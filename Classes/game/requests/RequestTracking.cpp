/*
 * Sends analytics one message about all the friends in args, with the result code turned into the
 * same status word that the inbox uses.
 */
#include "game/requests/RequestTracking.h"

#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/TrackingVocabulary.h"
#include "engine/utilities/TimeUtilities.h"
#include "game/requests/RequestInboxUtilities.h"

namespace game {

namespace tracking = engine::tracking;
using engine::globals;

void trackSelectorRequest(const engine::RequestManager::requestArgs& args, int code, const std::string& category,
                          const std::string& subcategory, const std::string& kind) {
    // MFS fills the place argument, where gifts accepted in the inbox pass INBOX.
    globals().getTrackManager().logMessage(
        args.friendIds, tracking::REQUEST, RequestInboxUtilities::facebookCodeToStatus(code),
        engine::TimeUtilities::getCurrentTime(), category, subcategory, kind, tracking::MFS, "", 0);
}

}  // namespace game
