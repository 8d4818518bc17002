#include "stage/core/RefCounted.h"

#include <limits>
#include <vector>

namespace stage {
namespace {

/// The count of an object under destruction: handles that its destructor's callees take never bring it to 0 again.
constexpr int DYING = std::numeric_limits<int>::max() / 2;

std::size_t liveCount = 0;

std::vector<const RefCounted*>& frameReferences() {
    // Never destroyed: objects held by other statics still use it while the process exits.
    static auto& references = *new std::vector<const RefCounted*>;
    return references;
}

}  // namespace

RefCounted::RefCounted() { ++liveCount; }

RefCounted::~RefCounted() { --liveCount; }

void RefCounted::destroy() const {
    mReferenceCount = DYING;
    delete this;
}

void RefCounted::keepUntilFrameEnd() const {
    if (mReferenceCount >= DYING) return;
    retain();
    frameReferences().push_back(this);
}

std::size_t RefCounted::getLiveCount() { return liveCount; }

void RefCounted::releaseFrameReferences() {
    // By index, because destructors append to the list.
    auto& references = frameReferences();
    for (std::size_t index = 0; index < references.size(); ++index) {
        references[index]->release();
    }
    references.clear();
}

}  // namespace stage
