#pragma once

#include "engine/componentsCore/SceneComponent.h"
#include "game/levelState/gameboard/WordList.h"

namespace game {

class BasePowerUpComponent;

/// Builds a level's power-ups, those chosen beforehand included, and knows which are at work. It lives on the root.
class PowerUpManagerComponent : public engine::SceneComponent {
public:
    using Signal = engine::SignalDispatcher<engine::SceneObject*>;

    engine::SceneObject* createPowerUp(const std::string& path);
    void createAndActivatePowerUp(const std::string& path);
    void removeActivePowerUp(engine::SceneObject* powerUp);

    /// The one that the description bar speaks to, or null.
    BasePowerUpComponent* getLatestActivePowerUp() const;

    bool hasCameraPanEnded() const { return mHasCameraPanEnded; }

    void setInspirationWord(const WordList::Word& word) { mPreviousInspirationWord = word; }
    const WordList::Word& getPreviousInspirationWord() const { return mPreviousInspirationWord; }

    const Signal& getPowerUpCreatedSignal() const { return mPowerUpCreatedSignal; }
    const Signal& getPowerUpRemovedSignal() const { return mPowerUpRemovedSignal; }

protected:
    void onInitialize() override;
    void onRemovedFromScene() override;

private:
    void onGameboardInitialized();
    void onCameraPanEnded() { mHasCameraPanEnded = true; }

    Signal mPowerUpCreatedSignal;
    Signal mPowerUpRemovedSignal;
    std::vector<stage::Ref<engine::SceneObject>> mActivePowerUps;  ///< Oldest first.
    WordList::Word mPreviousInspirationWord;
    bool mHasCameraPanEnded = false;
};

}  // namespace game
