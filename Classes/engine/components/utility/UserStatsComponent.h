#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Lets messages record the player's statistics and events. Names may quote registered values.
class UserStatsComponent : public SceneComponent {
public:
    static constexpr char MESSAGE_EVENT_OCCURRED[] = "EventOccurred";
    static constexpr char MESSAGE_INCREMENT_STAT[] = "IncrementStat";

    void incrementStat(const std::string& stat, int amount);
    void eventOccurred(const std::string& event, bool useServerTime);
    void eventOccurred(const std::string& event) { eventOccurred(event, false); }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    std::string expand(const std::string& name) const;
    void saveIfWanted() const;

    bool mSaveBlob = false;
};

}  // namespace engine
