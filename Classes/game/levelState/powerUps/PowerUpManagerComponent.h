#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"
#include "game/levelState/gameboard/WordList.h"

namespace game {

class BasePowerUpComponent;

/// Builds a level's power-ups, those chosen beforehand included, and knows which are at work. It lives on the root.
/// It also keeps the inspiration's word on show when the device turns, since the power-up itself is gone by then.
class PowerUpManagerComponent : public engine::SceneComponent {
public:
    using Signal = engine::SignalDispatcher<engine::SceneObject*>;

    /// How the inspiration lays a word: the overlays that go on each of its tiles and their times in seconds, and the
    /// word lengths in the order that it tried them.
    struct InspirationStyle {
        std::vector<std::string> arrowPaths;
        float startDelay = 0.0f;
        float repeatPause = 0.0f;
        float step = 0.0f;
        float wordDelay = 0.0f;
        std::vector<int> lengths;
    };

    engine::SceneObject* createPowerUp(const std::string& path);
    void createAndActivatePowerUp(const std::string& path);
    void removeActivePowerUp(engine::SceneObject* powerUp);

    /// The one that the description bar speaks to, or null.
    BasePowerUpComponent* getLatestActivePowerUp() const;

    bool hasCameraPanEnded() const { return mHasCameraPanEnded; }

    void setInspirationWord(const WordList::Word& word) { mPreviousInspirationWord = word; }
    const WordList::Word& getPreviousInspirationWord() const { return mPreviousInspirationWord; }
    /// Lays the word's overlays in place of any that are shown, and keeps it as the last inspiration. After a turn of
    /// the device, which moves the tiles, the same word is shown again where it can still be played, else another.
    void showInspiration(const WordList::Word& word, InspirationStyle style);

    const Signal& getPowerUpCreatedSignal() const { return mPowerUpCreatedSignal; }
    const Signal& getPowerUpRemovedSignal() const { return mPowerUpRemovedSignal; }

protected:
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    /// Where the inspiration stands with a turn of the device.
    enum class Turn {
        None,
        Made,  ///< While its word was shown: the word is laid again once the board has been searched.
        Owed,  ///< And the board then held no word, so the next search that finds one lays it.
    };

    void onGameboardInitialized();
    void onCameraPanEnded() { mHasCameraPanEnded = true; }
    void onGravityChanged();
    void onAllWordsComputed();
    void onEnterIdle();
    bool isInspirationShown() const;
    std::optional<WordList::Word> findInspirationAfterTurn() const;
    void layInspiration(const WordList::Word& word);

    Signal mPowerUpCreatedSignal;
    Signal mPowerUpRemovedSignal;
    std::vector<stage::Ref<engine::SceneObject>> mActivePowerUps;  ///< Oldest first.
    WordList::Word mPreviousInspirationWord;
    InspirationStyle mInspirationStyle;
    Turn mInspirationTurn = Turn::None;
    bool mHasCameraPanEnded = false;
};

}  // namespace game
