#pragma once

#include <string>

#include "engine/scenesCore/ISceneStateParameters.h"

namespace game {

/// Tells the starter pack's dialog which offer opened it.
class StarterPackStateParameters : public engine::ISceneStateParameters {
public:
    explicit StarterPackStateParameters(std::string popLocation = {}) : mPopLocation(std::move(popLocation)) {}

    const std::string& getPopLocation() const { return mPopLocation; }

protected:
    void registerSerializedMembers() override;

private:
    std::string mPopLocation;
};

}  // namespace game
