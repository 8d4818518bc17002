#include "stage/input/Listeners.h"

#include "stage/scene/Node.h"

namespace stage {

void NodeListener::detach() {
    if (Node* node = std::exchange(mNode, nullptr)) {
        keepUntilFrameEnd();
        std::erase(node->mListeners, this);
    }
}

bool NodeListener::isListening() const { return mEnabled && mNode != nullptr && mNode->isRunning(); }

void TouchListener::hear(const Touch& touch) {
    if (touch.getNumber() == mHeard.touch) return;
    std::uint64_t run = touch.getNumber();
    if (touch.getFirstTap() != 0) run = hasHeardRun(touch.getFirstOfRun()) ? touch.getFirstOfRun() : 0;
    mBeforeThat = mHeard;
    mHeard = {touch.getNumber(), getPlace(), run};
}

void TouchListener::passOver(const Touch& touch) {
    if (touch.getNumber() == mHeard.touch) mHeard = std::exchange(mBeforeThat, {});
}

// A screen that the first tap closed kept that tap from what lay under it, which therefore takes no tap of the run.
// Tiles that heard the first tap and only moved, or were covered for a while by a screen that went by itself, take the
// next tap once they stand where they stood at the one before.
bool TouchListener::takesTap(const Touch& touch) const {
    if (touch.getFirstTap() == 0) return true;
    const Heard& before = touch.getNumber() == mHeard.touch ? mBeforeThat : mHeard;
    return hasHeardRun(touch.getFirstOfRun()) && before.touch >= touch.getFirstTap() &&
           before.place.distanceTo(getPlace()) <= PLACE_TOLERANCE;
}

// Each touch heard carries the run on, so that the first tap is remembered however long the run.
bool TouchListener::hasHeardRun(std::uint64_t firstOfRun) const {
    return firstOfRun != 0 && (mHeard.run == firstOfRun || mBeforeThat.run == firstOfRun);
}

Vec2 TouchListener::getPlace() const {
    if (place) return place();
    const Node* const node = getNode();
    if (node == nullptr) return {};
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace stage
