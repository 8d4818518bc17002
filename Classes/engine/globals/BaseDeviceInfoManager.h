#pragma once

#include <string>

#include "engine/globals/BaseGlobal.h"

namespace QPX::Net {
struct Response;
}

namespace engine {

/// Facts about the device and the installation, and the player's country as the location service sees it.
class BaseDeviceInfoManager : public BaseGlobal {
public:
    ~BaseDeviceInfoManager() override;

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    virtual bool isOnline() const = 0;
    virtual bool isTablet() const = 0;
    virtual bool isApplicationActive() const = 0;
    virtual std::string clientID() const = 0;
    virtual std::string OSVersion() const = 0;
    virtual std::string deviceType() const = 0;
    virtual std::string devicePlatform() const = 0;
    virtual std::string carrierNetwork() const = 0;
    virtual std::string internetConnectionSource() const = 0;
    virtual std::string deviceID() const = 0;
    virtual std::string advertisingID() const = 0;
    virtual std::string appVersion() const = 0;
    virtual std::string appVersionLong() const = 0;
    virtual std::string appVersionWithBuildNumber() const = 0;
    virtual std::string deviceLanguage() const = 0;
    virtual double getUsedMemoryInBytes() const = 0;

    /// True for an answer without a status while the device is offline: the request was never sent. The player can
    /// see that the device is offline, so the lines about such an answer are neither warnings nor errors.
    bool isOfflineAnswer(int status) const { return status == 0 && !isOnline(); }

    /// Carries true when the connection has come up. It fires on the game thread.
    const SignalDispatcher<bool>& getNetworkConnectionStatusChangedSignal() const { return mNetworkStatusSignal; }
    void onNetworkConnectionEstablished() { mNetworkStatusSignal(true); }
    void onNetworkConnectionClosed() { mNetworkStatusSignal(false); }

    /// Asks the location service for the address and the country. Start-up does so once.
    void findIP();
    const std::string& ipAddress() const { return mIpAddress; }
    /// In upper case; "---" until the service has named one.
    const std::string& countryCode() const { return mCountryCode; }
    /// True also after a lookup that failed.
    bool countryCodeHasBeenFetched() const { return mCountryCodeHasBeenFetched; }
    void countryCodeFetchFinished(bool succeeded);
    const SignalDispatcher<bool>& getCountryCodeFetchFinishedSignal() const { return mCountryCodeFetchFinishedSignal; }

    /// "cold_start" until the application has been in the background, then "warm_start".
    std::string deviceStartType() const;

    double getUsedMemoryInMegaBytes() const;
    /// The highest figure that `update` has seen.
    double getPeakUsedMemoryInMegaBytes() const { return mPeakUsedMegaBytes; }
    void update(float seconds);

private:
    void initialize();
    void findIPCallback(const QPX::Net::Response& response);

    std::string mIpAddress;
    std::string mCountryCode = "---";
    bool mCountryCodeHasBeenFetched = false;
    double mPeakUsedMegaBytes = 0.0;
    SignalDispatcher<bool> mCountryCodeFetchFinishedSignal;
    SignalDispatcher<bool> mNetworkStatusSignal;
};

}  // namespace engine
