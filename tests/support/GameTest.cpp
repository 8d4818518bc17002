/*
 * Makes content keys that no member reads fail the running test, through a static listener that
 * the destructor takes away again.
 */
#include "support/GameTest.h"

#include "engine/serialization/Serialized.h"

namespace support {

GameTest::GameTest() {
    engine::Serialized::setUnknownMemberListener([](const engine::Serialized& object, const std::string& name) {
        ADD_FAILURE() << logging::ContentScope::currentFile() << ": " << object.getTypeName() << " has no member \""
                      << name << '"';
    });
}

GameTest::~GameTest() { engine::Serialized::setUnknownMemberListener(nullptr); }

}  // namespace support
