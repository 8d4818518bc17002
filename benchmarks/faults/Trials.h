#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace faults {

/// This program, for trials that run parts of themselves in a process of their own.
std::string thisProgram();

/// Says on standard error that a child failed, with the end of its output: the sanitizer's report, or the game's log.
void reportFailedChild(const std::string& what, int status, const std::string& output);

/// Plays that many monkey events over the whole game, in child processes of this program so that a sanitizer report
/// or an abort costs one round and is counted. Gives the number of rounds that failed.
int monkeyFailures(int events);

/// What such a child does when its arguments are "monkey SEED EVENTS": boots the game, plays, and prints what went
/// wrong. Its exit status is 0 only when nothing did.
int playMonkeyRound(const std::vector<std::string>& arguments);

/// Runs each fuzz target for that long from its committed seeds; gives the number of targets that found a fault.
int fuzzFailures(std::chrono::seconds perTarget);

}  // namespace faults
