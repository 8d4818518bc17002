/*
 * Fills a confirmation dialog with the question about leaving the game and reacts to its two
 * buttons. setupDialog connects both handlers, and cleanUpDialog takes the same two connections
 * off again. The first button calls into Java; the second does no more than write a tracking
 * count, and that for the Back key alone.
 */
#include "game/UI/levelState/QuitGameComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/TrackingVocabulary.h"
#include "game/UI/levelState/ConfirmationDialogComponent.h"
#include "stage/java/JavaClass.h"

namespace game {

namespace {

// The class path and the method name passed to callStatic are plain strings, so a rename on the
// Java side shows up at run time and not when this is compiled.
constexpr stage::JavaClass APPLICATION("com/mervo/brevark/BrevarkApplication");

}  // namespace

REGISTER_SERIALIZED_TYPE(QuitGameComponent);

void QuitGameComponent::setupDialog(ConfirmationDialogComponent& dialog) {
    dialog.getButtonOnePressedSignal().connect<&QuitGameComponent::handleDialogButtonOnePress>(this);
    dialog.getButtonTwoPressedSignal().connect<&QuitGameComponent::handleDialogButtonTwoPress>(this);
    dialog.setLifeNumberString("");
    dialog.setLooseLifeIconEnabled(false);
    dialog.setLabelStrings("Quit Game?", "", "Ok", "Cancel");
}

void QuitGameComponent::cleanUpDialog(ConfirmationDialogComponent& dialog) {
    dialog.getButtonOnePressedSignal().disconnect<&QuitGameComponent::handleDialogButtonOnePress>(this);
    dialog.getButtonTwoPressedSignal().disconnect<&QuitGameComponent::handleDialogButtonTwoPress>(this);
}

void QuitGameComponent::handleDialogButtonOnePress() { APPLICATION.callStatic("backgroundApplication"); }

void QuitGameComponent::handleDialogButtonTwoPress(stage::KeyCode key) {
    using namespace engine::tracking;
    // Back arrives through the same signal as Cancel, and the key tells them apart: any other key
    // ends here without a count.
    if (key != stage::KeyCode::Back) return;
    engine::globals().getTrackManager().logCount(FLOWS, SETTINGS, QUIT_LEVEL_CONFIRM, ANDROID_BACK, "", MENU_SCREEN,
                                                 ONE);
}

}  // namespace game
