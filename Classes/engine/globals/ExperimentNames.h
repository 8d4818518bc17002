/*
 * Holds the text keys by which variants are requested, stored and looked up, and the list that
 * start-up sends. `ExperimentManager::startup()` passes on the whole list, so a new constant is
 * requested there only once it has been added to the list too. Answers are read back by these
 * texts, and the overrides in the saved game are keyed by them as well. Changing a text therefore
 * cuts lookups off from a stored answer and from saved overrides under the old one. Each text is
 * the constant's name in lower case after "lxr_".
 */
#pragma once

/// The names under which the experiment service knows our experiments.
namespace engine::experiments {

// The constants are pointers, so `==` between two of them compares addresses. The lookups in
// `ExperimentManager` take a `std::string` and so compare the text. `inline` gives the program a
// single object per name, however many sources include this header.
inline constexpr const char* BONUS_METER_OVERFLOW = "lxr_bonus_meter_overflow";
// Its row in `EXPERIMENT_FILE_MAP` is the `energy` resource.
inline constexpr const char* LIFE_RECHARGE_TIME = "lxr_life_recharge_time";
inline constexpr const char* INSUFFICIENT_TOKEN_DIALOG = "lxr_insufficient_token_dialog";
inline constexpr const char* MACHINE_LEARNING_1 = "lxr_machine_learning_1";
inline constexpr const char* LANDING_PAGE_INSTALL = "lxr_landing_page_install";
// Selects the `levelTuning` record; the level files themselves follow `LEVEL_VARIANT_TESTING`.
inline constexpr const char* BASELINE_LEVEL_TUNING = "lxr_baseline_level_tuning";
inline constexpr const char* RATE_ME_DIALOG = "lxr_rate_me_dialog";
inline constexpr const char* OBLU = "lxr_oblu";
inline constexpr const char* OBLU_INTERSTITIALS = "lxr_oblu_interstitials";
inline constexpr const char* OBLU_BANNER = "lxr_oblu_banner";
inline constexpr const char* OBLU_PRESTITIAL = "lxr_oblu_prestitial";
// Start-up does not request this one. Unless an answer or an override brings it in, its variant
// number is 0 and its name is empty.
inline constexpr const char* OBLU_MOREGAMESLIST = "lxr_oblu_moregameslist";
// Selects `tokenStoreData`, the store's own record; the token costs of items follow
// `CONSUMABLE_PRICING`.
inline constexpr const char* TOKEN_PACKAGE_OPTIONS = "lxr_token_package_options";
// Covers seven files at once: four power-ups, and the costs of extra lives, extra moves and
// unlocking a zone gate. One variant number therefore applies to all of them together.
inline constexpr const char* CONSUMABLE_PRICING = "lxr_consumable_pricing";
inline constexpr const char* TOKEN_GRANT_INSTALL = "lxr_token_grant_install";
inline constexpr const char* CONTENT_UPDATE_DIALOG = "lxr_content_update_dialog";
inline constexpr const char* CONTENT_DORVENT = "lxr_content_dorvent";
// Applies to level files by rule and not by row, so a search of `EXPERIMENT_FILE_MAP` for this
// name finds nothing.
inline constexpr const char* LEVEL_VARIANT_TESTING = "lxr_level_variant_testing";
// The file behind it is `giftingThrottle`, not a dialog layout.
inline constexpr const char* GIFTING_DIALOG = "lxr_gifting_dialog";
// Selects `friendBucketSet`; the gifting experiments have one file each and vary independently.
inline constexpr const char* GIFTING_FRIEND_COMPOSITION = "lxr_gifting_friend_composition";
inline constexpr const char* GIFTING_PINGPONG = "lxr_gifting_pingpong";
inline constexpr const char* GAMECENTER_LOGIN_HIDE = "lxr_gamecenter_login_hide";
inline constexpr const char* GOOGLEPLAY_LOGIN_HIDE = "lxr_googleplay_login_hide";
inline constexpr const char* GOOGLEPLAY_LOGIN_LANDINGPAGE = "lxr_googleplay_login_landingpage";
// Selects `livesMfsParameters`, as `MFS1_SPLIT_ZONEGATE` selects `zoneGateMfsParameters`.
inline constexpr const char* MFS1_SPLIT_ASKLIVES = "lxr_mfs1_split_asklives";
inline constexpr const char* MFS1_SPLIT_ZONEGATE = "lxr_mfs1_split_zonegate";
// The soft prompt is split over three experiments: this one selects the dialog's state file,
// `NOTIF_SOFTPROMPT_INCENTIVE` the incentive data, and `NOTIF_SOFTPROMPT_SURFACING` has no row in
// the file map.
inline constexpr const char* NOTIF_SOFTPROMPT_UI = "lxr_notif_softprompt_ui";
inline constexpr const char* NOTIF_SOFTPROMPT_SURFACING = "lxr_notif_softprompt_surfacing";
inline constexpr const char* NOTIF_SOFTPROMPT_INCENTIVE = "lxr_notif_softprompt_incentive";
inline constexpr const char* LEVEL_ALIASES = "lxr_level_aliases";
// Has no row in the file map. The zone gate files there belong to `MFS1_SPLIT_ZONEGATE` and, for
// the unlocking cost, to `CONSUMABLE_PRICING`.
inline constexpr const char* ZONE_GATE = "lxr_zone_gate";
inline constexpr const char* FB_REQUEST_THROTTLE_TIME = "lxr_fb_request_throttle_time";
inline constexpr const char* IOS_ACHIEVEMENTS_ENABLED = "lxr_ios_achievements_enabled";
// Selects the level gate data, whereas `FBINCENT_INBOX` selects the token grant data; the similar
// names are easy to mix up.
inline constexpr const char* FBINCENT_SURFACING_INBOX = "lxr_fbincent_surfacing_inbox";
inline constexpr const char* FBINCENT_INBOX = "lxr_fbincent_inbox";
// Selects the footer of the payments UI.
inline constexpr const char* AD_COLONY = "lxr_ad_colony";
// The starter pack's level gate varies apart from its contents, which follow `STARTERPACK_BUNDLE`.
inline constexpr const char* STARTERPACK_LEVELGATE = "lxr_starterpack_levelgate";
inline constexpr const char* STARTERPACK_BUNDLE = "lxr_starterpack_bundle";
inline constexpr const char* TILT_HINT = "lxr_tilt_hint";
inline constexpr const char* DISABLE_SHADERS = "lxr_disable_shaders";
inline constexpr const char* NOTIF_ANDROID_CLEAR = "lxr_notif_android_clear";
inline constexpr const char* NOTIF_ANDROID_CLEAR_ON_NEW = "lxr_notif_android_clear_on_new";
inline constexpr const char* INVITEFRIENDS_HUD = "lxr_invitefriends_hud";
inline constexpr const char* INVITEFRIENDS_INBOX = "lxr_invitefriends_inbox";
inline constexpr const char* INVITEFRIENDS_LEADERBOARD = "lxr_invitefriends_leaderboard";
inline constexpr const char* INVITEFRIENDS_POPUP = "lxr_invitefriends_popup";
inline constexpr const char* NATIVE_WIN_SHARING = "lxr_native_win_sharing";
inline constexpr const char* OBJECTIVE_FLYUPS_2 = "lxr_objective_flyups_2";
inline constexpr const char* VASP_PROCESSING_DIALOG = "lxr_vasp_processing_dialog";
inline constexpr const char* LOGIN_STREAK = "lxr_login_streak";
// Its file, `twitterGrantData`, lies in the `loginStreak` folder, yet it varies apart from
// `LOGIN_STREAK`, which selects the `grantTable` beside it.
inline constexpr const char* TWITTER_DAILY_BONUS_INCENT = "lxr_twitter_daily_bonus_incent";
// Covers two files, the button and `twitterFreeLifeConfigData`, so a change to one may need a
// matching change to the other.
inline constexpr const char* TWITTER_OUT_OF_LIVES = "lxr_twitter_out_of_lives";
// Covers three files: the button, the power-up item and its config data.
inline constexpr const char* TWITTER_POWER_UP = "lxr_twitter_power_up";
// Covers six files: the hazard tile and the tutorial objects `minlength_1` to `minlength_5`.
inline constexpr const char* MINLENGTH = "lxr_minlength";
inline constexpr const char* TILT_LOCK_UNTIL_TUTORIAL = "lxr_tilt_lock_until_tutorial";
// Covers three files, two of which are named after inviting friends: `inviteFriendsMfsParameters`
// and `inviteFriendsSpawnData`. They do not follow the `INVITEFRIENDS_` experiments.
inline constexpr const char* TRAVEL_COMPANION = "lxr_travel_companion";
inline constexpr const char* ACCEPTALL_DEPLETE = "lxr_acceptall_deplete";
// Neither this nor `ACCEPTALL_DEPLETE` has a row in the file map, so they take effect only where
// code asks for their variant.
inline constexpr const char* SMART_TILE_DISTRIBUTION = "lxr_smart_tile_distribution";

/// The list as the service expects it: without OBLU_MOREGAMESLIST, and with VASP_PROCESSING_DIALOG twice.
inline constexpr const char* EXPERIMENTS_TO_FETCH[] = {BONUS_METER_OVERFLOW,
                                                       LIFE_RECHARGE_TIME,
                                                       INSUFFICIENT_TOKEN_DIALOG,
                                                       MACHINE_LEARNING_1,
                                                       LANDING_PAGE_INSTALL,
                                                       BASELINE_LEVEL_TUNING,
                                                       RATE_ME_DIALOG,
                                                       OBLU,
                                                       OBLU_INTERSTITIALS,
                                                       OBLU_BANNER,
                                                       OBLU_PRESTITIAL,
                                                       TOKEN_PACKAGE_OPTIONS,
                                                       CONSUMABLE_PRICING,
                                                       TOKEN_GRANT_INSTALL,
                                                       CONTENT_UPDATE_DIALOG,
                                                       CONTENT_DORVENT,
                                                       LEVEL_VARIANT_TESTING,
                                                       GIFTING_FRIEND_COMPOSITION,
                                                       GIFTING_DIALOG,
                                                       GIFTING_PINGPONG,
                                                       GAMECENTER_LOGIN_HIDE,
                                                       GOOGLEPLAY_LOGIN_HIDE,
                                                       GOOGLEPLAY_LOGIN_LANDINGPAGE,
                                                       MFS1_SPLIT_ASKLIVES,
                                                       MFS1_SPLIT_ZONEGATE,
                                                       NOTIF_SOFTPROMPT_UI,
                                                       NOTIF_SOFTPROMPT_SURFACING,
                                                       NOTIF_SOFTPROMPT_INCENTIVE,
                                                       LEVEL_ALIASES,
                                                       FB_REQUEST_THROTTLE_TIME,
                                                       IOS_ACHIEVEMENTS_ENABLED,
                                                       FBINCENT_SURFACING_INBOX,
                                                       FBINCENT_INBOX,
                                                       AD_COLONY,
                                                       STARTERPACK_LEVELGATE,
                                                       STARTERPACK_BUNDLE,
                                                       TILT_HINT,
                                                       ZONE_GATE,
                                                       NOTIF_ANDROID_CLEAR,
                                                       NOTIF_ANDROID_CLEAR_ON_NEW,
                                                       INVITEFRIENDS_HUD,
                                                       INVITEFRIENDS_INBOX,
                                                       INVITEFRIENDS_LEADERBOARD,
                                                       INVITEFRIENDS_POPUP,
                                                       DISABLE_SHADERS,
                                                       NATIVE_WIN_SHARING,
                                                       VASP_PROCESSING_DIALOG,
                                                       LOGIN_STREAK,
                                                       TWITTER_DAILY_BONUS_INCENT,
                                                       TWITTER_OUT_OF_LIVES,
                                                       TWITTER_POWER_UP,
                                                       OBJECTIVE_FLYUPS_2,
                                                       VASP_PROCESSING_DIALOG,
                                                       MINLENGTH,
                                                       TILT_LOCK_UNTIL_TUTORIAL,
                                                       TRAVEL_COMPANION,
                                                       ACCEPTALL_DEPLETE,
                                                       SMART_TILE_DISTRIBUTION};

}  // namespace engine::experiments
