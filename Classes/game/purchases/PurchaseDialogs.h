#pragma once

namespace game {

/// The states that tell the player why a purchase has not gone through.
namespace purchaseDialogs {

inline constexpr char NO_INTERNET[] = "states/UI/payments/noInternetDialog";
inline constexpr char ERROR[] = "states/UI/payments/purchaseErrorDialog";
inline constexpr char PROCESSING[] = "states/UI/payments/purchaseProcessingDialog";

}  // namespace purchaseDialogs

}  // namespace game
