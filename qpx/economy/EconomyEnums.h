#pragma once

namespace QPX {

/// The network that an economy account was opened with.
enum class EconomySnid { FACEBOOK, TWITTER, MERVO, CVN, ANONYMOUS, TAVROS, KORAHUB, KAKAO, CN360 };

/// The store that the game was installed from.
enum class EconomyInstallationSource { GOOGLE_PLAY_STORE, AMAZON_APP_STORE, APPLE_APP_STORE, CN_360 };

enum class EconomyTestEnvironment {
    NONE,
    SMOKE,
    STAGING,
    STAGING_HTTP_DIRECT,
    DEVELOPMENT,
    STAGING_HYBRID,
    SMOKE_HYBRID
};

/// Why an economy operation failed. A null or unknown Java constant reads as the first value, not as UnknownError.
enum class EconomyErrorCode {
    PurchaseRejected,
    InsufficientCurrency,
    InsufficientGoods,
    InvalidRevertCheckpointError,
    LocalStorageStartupError,
    LocalStorageAccessError,
    ParseError,
    ServerCommunicationError,
    ServerRejectedRequest,
    InvalidItemSKU,
    FailedToRestore,
    BillingNotSupported,
    DeveloperError,
    PrepareIncentiveError,
    ApplyIncentiveError,
    InvalidCouponCodeError,
    AlreadyUsedCouponCodeError,
    UnknownError,
    FetchCustomAttributesError,
    StoreCustomAttributesError,
};

}  // namespace QPX
