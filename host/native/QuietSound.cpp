// Runs the program that its arguments name, after it has set what the sound libraries read from the environment. It
// comes before the JVM because no thread may read the environment while another changes it, and the JVM starts
// threads of its own at once.

#include <unistd.h>

#include <cstdio>

#include "stage/audio/SoundCard.h"

int main(int, char** arguments) {
    stage::quietSoundLibrariesWithoutSoundCard();
    execv(arguments[1], arguments + 1);
    std::perror(arguments[1]);
    return 127;
}
