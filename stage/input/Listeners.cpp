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
    mBeforeThat = mHeard;
    mHeard = {touch.getNumber(), getPlace()};
}

void TouchListener::passOver(const Touch& touch) {
    if (touch.getNumber() == mHeard.touch) mHeard = std::exchange(mBeforeThat, {});
}

bool TouchListener::takesTap(const Touch& touch) const {
    if (touch.getFirstTap() == 0) return true;
    const Heard& first = touch.getNumber() == mHeard.touch ? mBeforeThat : mHeard;
    return first.touch >= touch.getFirstTap() && first.place.distanceTo(getPlace()) <= PLACE_TOLERANCE;
}

Vec2 TouchListener::getPlace() const {
    if (place) return place();
    const Node* const node = getNode();
    if (node == nullptr) return {};
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace stage
