#pragma once

namespace stage {

/// Whether ALSA knows a default output, even one that will not open. ALSA says nothing about it on standard error.
bool hasDefaultSoundOutput();

/// Keeps OpenAL's own lines off standard error on a machine without a default output, where the game's one line says
/// all there is to say; a log level that the user has set for it still holds. OpenAL takes its level from the
/// environment, which is safe to change only while no other thread can read it: this is for a launcher that has not
/// started any yet.
void quietSoundLibrariesWithoutSoundCard();

}  // namespace stage
