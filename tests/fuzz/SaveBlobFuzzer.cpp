// A saved game from another device or the server, merged in as each of the three ways of syncing does it.

#include "engine/globals/Globals.h"
#include "engine/globals/blobConflictManager/BlobConflictManager.h"
#include "fuzz/FuzzedGame.h"
#include "support/Game.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::game();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string blob = fuzz::text(data, size);
    engine::BlobConflictManager& conflicts = engine::globals().getBlobConflictManager();
    conflicts.mergeInBlob(blob);
    conflicts.syncWithCASMismatchBlob(blob);
    fuzz::game().step();
    conflicts.replaceWithBlob(blob);
    // What was merged is saved, which must still read back on the device.
    fuzz::game().settle();
    fuzz::checkNothingWrittenOutside();
    return 0;
}
