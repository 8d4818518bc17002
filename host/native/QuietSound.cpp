// Runs the program that its arguments name, after it has set what the sound libraries read from the environment. It
// comes before the JVM because no thread may read the environment while another changes it, and the JVM starts
// threads of its own at once.

#include <unistd.h>

#include <cstdio>

#include "stage/audio/SoundCard.h"

namespace {

/// What a shell gives a command that it was called wrongly.
constexpr int USAGE_STATUS = 2;
/// What a shell gives a command that it could not start.
constexpr int NOT_STARTED_STATUS = 127;

}  // namespace

int main(int count, char** arguments) {
    if (count < 2) {
        std::fputs("Usage: quiet-sound PROGRAM [ARGUMENT]...\n", stderr);
        return USAGE_STATUS;
    }
    stage::quietSoundLibrariesWithoutSoundCard();
    execv(arguments[1], arguments + 1);
    std::perror(arguments[1]);
    return NOT_STARTED_STATUS;
}
