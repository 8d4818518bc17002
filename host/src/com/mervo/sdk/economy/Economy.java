package com.mervo.sdk.economy;

/** The economy's vocabulary. The native half reads these constants by name. */
public final class Economy {
    /** The network that an account was opened with. */
    public enum Snid { FACEBOOK, TWITTER, MERVO, CVN, ANONYMOUS, TAVROS, KORAHUB, KAKAO, CN360 }

    /** Why an operation failed. */
    public enum ErrorCode {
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
        StoreCustomAttributesError
    }

    private Economy() {}
}
