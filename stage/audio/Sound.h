#pragma once

#include <memory>
#include <string>

namespace stage {

/// A decoded sound, held by the open audio device.
class Sound {
public:
    /// Decodes a mono or stereo file by its content, whatever its extension. A failure is logged and gives null.
    static std::shared_ptr<const Sound> load(const std::string& path);

    Sound();
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    unsigned buffer() const { return mBuffer; }

private:
    unsigned mBuffer = 0;
};

}  // namespace stage
