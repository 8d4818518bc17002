#pragma once

namespace bench {

/// Counts what the process's C++ code holds through `operator new`, which this program replaces: the game's objects,
/// containers and texts, and those of the C++ libraries it calls. The JVM takes its memory from `malloc` directly, as
/// the GL driver does for its textures and buffers, so they do not count; the driver's shader compiler is C++ and
/// would, were a frame drawn while a counter lives.
///
/// Only the change while a counter lives is counted: the bytes taken since, less the bytes given back since, whenever
/// they were taken. One counter at a time; any thread.
class HeldBytes {
public:
    HeldBytes();
    ~HeldBytes();
    HeldBytes(const HeldBytes&) = delete;
    HeldBytes& operator=(const HeldBytes&) = delete;

    /// How many more bytes are held now than when this counter was made.
    long long growth() const;
};

}  // namespace bench
