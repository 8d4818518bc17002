#pragma once

#include <string>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/globalValueRegistry/GlobalValues.h"

namespace game {
class AppUpdateData;
}

namespace engine {

/// Knows whether this version may still be played, and the way to the store.
class AppUpdateManager : public BaseGlobal {
public:
    enum class DeviceType { iPhone, iPad, Android };

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    /// True for a version below the minimum, and for one that has been withdrawn.
    bool doesAppRequireForceUpdate() const;
    std::string getMinimumAppVersion() const;
    const game::AppUpdateData& getAppUpdateData() const;

    void openAppStore();
    /// The store has one page for both.
    void openAppStoreForRating() { openAppStore(); }

private:
    static constexpr DeviceType DEVICE_TYPE = DeviceType::Android;

    void initialize();

    GlobalValues mGlobalValues;
};

}  // namespace engine
