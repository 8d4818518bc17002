/*
 * Ties content files to the experiments that can swap them, as one constant table. Each stem
 * occurs once, so a file has at most one experiment here, while one experiment may cover several
 * files: `CONSUMABLE_PRICING` has seven rows and `MINLENGTH` six. The experiment is a key for
 * `ExperimentManager::getVariantName()`, which answers with a text such as "Variant2", or with an
 * empty one when no variant is known. The rows are not sorted by stem, so a binary search over
 * them would miss entries.
 */
#pragma once

#include <string_view>

#include "engine/globals/ExperimentNames.h"

namespace engine::experiments {

/// A content file, without its ".json", and the experiment whose variant may replace it.
struct VariantFile {
    // Starts at `data/` and ends in the bare file name, as `.../tokenCosts/extraMovesCost` does
    // for `extraMovesCost.json`. The view does not own its characters: the rows point at string
    // literals, which live as long as the program, whereas a row made from a temporary string
    // would dangle. When a file is moved or renamed, its stem has to change with it.
    std::string_view stem;
    // One of the constants from ExperimentNames.h, and not null in any row. It is a plain pointer,
    // so compare the text and not the address. Start-up asks the service only for names in
    // `EXPERIMENTS_TO_FETCH`, so a new row needs its experiment in that list as well.
    const char* experiment;
};

/// Level files are not listed: all of them follow `LEVEL_VARIANT_TESTING`.
inline constexpr VariantFile EXPERIMENT_FILE_MAP[] = {
    {"data/content/configData/items/resources/energy", LIFE_RECHARGE_TIME},
    {"data/content/configData/experiments/levelTuning", BASELINE_LEVEL_TUNING},
    {"data/content/configData/tokenStoreData", TOKEN_PACKAGE_OPTIONS},
    {"data/content/configData/items/powerUps/HammerPowerUp", CONSUMABLE_PRICING},
    {"data/content/configData/items/powerUps/InspirationPowerUp", CONSUMABLE_PRICING},
    {"data/content/configData/items/powerUps/SwapTilesPowerUp", CONSUMABLE_PRICING},
    {"data/content/configData/items/powerUps/VerticalLineBonusTilePowerUp", CONSUMABLE_PRICING},
    {"data/content/configData/tokenCosts/extraLivesCost", CONSUMABLE_PRICING},
    {"data/content/configData/tokenCosts/extraMovesCost", CONSUMABLE_PRICING},
    {"data/content/configData/tokenCosts/unlockZoneGateCost", CONSUMABLE_PRICING},
    {"data/content/configData/initialTokenGrant/initialTokenGrant", TOKEN_GRANT_INSTALL},
    {"data/content/configData/mfs/zoneGateMfsParameters", MFS1_SPLIT_ZONEGATE},
    {"data/content/configData/mfs/livesMfsParameters", MFS1_SPLIT_ASKLIVES},
    {"data/content/configData/gifting/friendBucketSet", GIFTING_FRIEND_COMPOSITION},
    {"data/content/configData/gifting/giftingThrottle", GIFTING_DIALOG},
    {"data/content/configData/gifting/giftResponse", GIFTING_PINGPONG},
    {"data/content/states/UI/softPrompt/softPromptDialog", NOTIF_SOFTPROMPT_UI},
    {"data/content/configData/softPrompt/softPromptIncentiveData", NOTIF_SOFTPROMPT_INCENTIVE},
    {"data/content/configData/levelAliases/levelAliases", LEVEL_ALIASES},
    {"data/content/configData/requestThrottling/requestThrottlingData", FB_REQUEST_THROTTLE_TIME},
    {"data/content/configData/facebookIncentive/fbIncentiveLevelGateData", FBINCENT_SURFACING_INBOX},
    {"data/content/configData/facebookIncentive/fbIncentiveTokenGrantData", FBINCENT_INBOX},
    {"data/content/configData/dialogs/starterPackData/levelGateData/starterPackLevelGateData", STARTERPACK_LEVELGATE},
    {"data/content/configData/dialogs/starterPackData/bundleData/starterPackBundleData", STARTERPACK_BUNDLE},
    {"data/content/states/UI/payments/footer", AD_COLONY},
    {"data/content/states/UI/levels/levelWonVariableButton", NATIVE_WIN_SHARING},
    {"data/content/configData/loginStreak/grantTable", LOGIN_STREAK},
    {"data/content/configData/loginStreak/twitterGrantData", TWITTER_DAILY_BONUS_INCENT},
    {"data/content/objects/levels/hazards/minimumWordLengthHazardTile", MINLENGTH},
    {"data/content/objects/tutorial/Quillo/minlength_new/minlength_1", MINLENGTH},
    {"data/content/objects/tutorial/Quillo/minlength_new/minlength_2", MINLENGTH},
    {"data/content/objects/tutorial/Quillo/minlength_new/minlength_3", MINLENGTH},
    {"data/content/objects/tutorial/Quillo/minlength_new/minlength_4", MINLENGTH},
    {"data/content/objects/tutorial/Quillo/minlength_new/minlength_5", MINLENGTH},
    {"data/content/configData/gameboard/tiltUnlocksForLevelData", TILT_LOCK_UNTIL_TUTORIAL},
    {"data/content/states/UI/twitter/twitterOutOfLivesButton", TWITTER_OUT_OF_LIVES},
    {"data/content/states/UI/twitter/twitterPowerUpButton", TWITTER_POWER_UP},
    {"data/content/configData/items/powerUps/TwitterPowerUp", TWITTER_POWER_UP},
    {"data/content/configData/mfs/inviteFriendsMfsParameters", TRAVEL_COMPANION},
    {"data/content/objects/UI/powerUpButtons/travelCompanionPowerUpButton", TRAVEL_COMPANION},
    {"data/content/configData/dialogs/spawnData/inviteFriendsSpawnData", TRAVEL_COMPANION},
    {"data/content/configData/twitter/twitterFreeLifeConfigData", TWITTER_OUT_OF_LIVES},
    {"data/content/configData/twitter/twitterPowerUpConfigData", TWITTER_POWER_UP},
};

}  // namespace engine::experiments
