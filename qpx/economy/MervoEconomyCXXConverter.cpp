#include "qpx/economy/MervoEconomyCXXConverter.h"

#include "qpx/jni/JavaEnum.h"
#include "qpx/jni/Log.h"

namespace QPX {
namespace {

constexpr const char* kLogTag = "MervoEconomyCXXConverter";

const JavaEnum<EconomySnid> kJavaSnid{
    "com/mervo/sdk/economy/Economy$Snid",
    {
        {EconomySnid::FACEBOOK, "FACEBOOK"},
        {EconomySnid::TWITTER, "TWITTER"},
        {EconomySnid::MERVO, "MERVO"},
        {EconomySnid::CVN, "CVN"},
        {EconomySnid::ANONYMOUS, "ANONYMOUS"},
        {EconomySnid::TAVROS, "TAVROS"},
        {EconomySnid::KORAHUB, "KORAHUB"},
        {EconomySnid::KAKAO, "KAKAO"},
        {EconomySnid::CN360, "CN360"},
    },
};

const JavaEnum<EconomyInstallationSource> kJavaInstallationSource{
    "com/mervo/sdk/economy/EconomyManager$InstallationSource",
    {
        {EconomyInstallationSource::GOOGLE_PLAY_STORE, "GOOGLE_PLAY_STORE"},
        {EconomyInstallationSource::AMAZON_APP_STORE, "AMAZON_APP_STORE"},
        {EconomyInstallationSource::APPLE_APP_STORE, "APPLE_APP_STORE"},
        {EconomyInstallationSource::CN_360, "CN_360"},
    },
};

const JavaEnum<EconomyTestEnvironment> kJavaTestEnvironment{
    "com/mervo/sdk/economy/EconomyManager$TestEnvironment",
    {
        {EconomyTestEnvironment::NONE, "NONE"},
        {EconomyTestEnvironment::SMOKE, "SMOKE"},
        {EconomyTestEnvironment::STAGING, "STAGING"},
        {EconomyTestEnvironment::STAGING_HTTP_DIRECT, "STAGING_HTTP_DIRECT"},
        {EconomyTestEnvironment::DEVELOPMENT, "DEVELOPMENT"},
        {EconomyTestEnvironment::STAGING_HYBRID, "STAGING_HYBRID"},
        {EconomyTestEnvironment::SMOKE_HYBRID, "SMOKE_HYBRID"},
    },
};

const JavaEnum<EconomyErrorCode> kJavaErrorCode{
    "com/mervo/sdk/economy/Economy$ErrorCode",
    {
        {EconomyErrorCode::PurchaseRejected, "PurchaseRejected"},
        {EconomyErrorCode::InsufficientCurrency, "InsufficientCurrency"},
        {EconomyErrorCode::InsufficientGoods, "InsufficientGoods"},
        {EconomyErrorCode::InvalidRevertCheckpointError, "InvalidRevertCheckpointError"},
        {EconomyErrorCode::LocalStorageStartupError, "LocalStorageStartupError"},
        {EconomyErrorCode::LocalStorageAccessError, "LocalStorageAccessError"},
        {EconomyErrorCode::ParseError, "ParseError"},
        {EconomyErrorCode::ServerCommunicationError, "ServerCommunicationError"},
        {EconomyErrorCode::ServerRejectedRequest, "ServerRejectedRequest"},
        {EconomyErrorCode::InvalidItemSKU, "InvalidItemSKU"},
        {EconomyErrorCode::FailedToRestore, "FailedToRestore"},
        {EconomyErrorCode::BillingNotSupported, "BillingNotSupported"},
        {EconomyErrorCode::DeveloperError, "DeveloperError"},
        {EconomyErrorCode::PrepareIncentiveError, "PrepareIncentiveError"},
        {EconomyErrorCode::ApplyIncentiveError, "ApplyIncentiveError"},
        {EconomyErrorCode::InvalidCouponCodeError, "InvalidCouponCodeError"},
        {EconomyErrorCode::AlreadyUsedCouponCodeError, "AlreadyUsedCouponCodeError"},
        {EconomyErrorCode::UnknownError, "UnknownError"},
        {EconomyErrorCode::FetchCustomAttributesError, "FetchCustomAttributesError"},
        {EconomyErrorCode::StoreCustomAttributesError, "StoreCustomAttributesError"},
    },
};

}  // namespace

void MervoEconomyCXXConverter::to_cxx(JavaObject source, std::string& target, std::string_view sourceType) {
    target = sourceType == kJsonObject ? toText(source) : JNIContext::getUTFString(source.get());
}

void MervoEconomyCXXConverter::to_cxx(JavaObject source, std::vector<std::string>& target) {
    forEachElement(source, [&target](jobject text) { target.push_back(JNIContext::getUTFString(text)); });
}

void MervoEconomyCXXConverter::to_cxx(JavaObject source, std::map<std::string, int>& target) {
    forEachEntry(source,
                 [&target](const std::string& key, jobject value) { target[key] = JNIContext::intValue(value); });
}

void MervoEconomyCXXConverter::to_cxx(JavaObject source, std::map<std::string, long long>& target) {
    forEachEntry(source,
                 [&target](const std::string& key, jobject value) { target[key] = JNIContext::longValue(value); });
}

void MervoEconomyCXXConverter::to_cxx(JavaObject source, std::map<std::string, std::string>& target) {
    const std::string heading = "STRING:STRING MAP";
    logWarning(kLogTag, heading);
    int index = 0;
    forEachEntry(source, [&](const std::string& key, jobject value) {
        target[key] = JNIContext::getUTFString(value);
        logWarning(kLogTag, heading + ' ' + std::to_string(index++) + ' ' + key + ' ' + target[key]);
    });
}

void MervoEconomyCXXConverter::to_cxx(JavaObject source,
                                      std::map<std::string, std::map<std::string, std::string>>& target) {
    const std::string heading = "STRING:MAP:STRING MAP";
    logWarning(kLogTag, heading);
    int index = 0;
    forEachEntry(source, [&](const std::string& key, jobject value) {
        logWarning(kLogTag, heading + ' ' + std::to_string(index++) + ' ' + key);
        target[key] = fromJava<std::map<std::string, std::string>>(value);
    });
}

void MervoEconomyCXXConverter::to_cxx(JavaObject source, bool& target) {
    target = JNIContext::booleanValue(source.get());
}

void MervoEconomyCXXConverter::to_cxx(JavaObject source, EconomySnid& target) { target = kJavaSnid.fromJava(source); }

void MervoEconomyCXXConverter::to_cxx(JavaObject source, EconomyErrorCode& target) {
    target = kJavaErrorCode.fromJava(source);
}

LocalRef MervoEconomyCXXConverter::from_cxx(EconomySnid snid) { return kJavaSnid.toJava(snid); }

LocalRef MervoEconomyCXXConverter::from_cxx(EconomyInstallationSource source) {
    return kJavaInstallationSource.toJava(source);
}

LocalRef MervoEconomyCXXConverter::from_cxx(EconomyTestEnvironment environment) {
    return kJavaTestEnvironment.toJava(environment);
}

std::string jsonText(JavaObject jsonObject) {
    std::string text;
    MervoEconomyCXXConverter::to_cxx(jsonObject, text, MervoEconomyCXXConverter::kJsonObject);
    return text;
}

}  // namespace QPX
