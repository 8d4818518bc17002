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

}  // namespace stage
