#pragma once

#include <filesystem>

namespace support {

/// The build folder that this executable was built into; it holds `lib/` and `resources/`.
std::filesystem::path buildFolder();

/// Writes a file, with any missing parents.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

/// An empty folder that is removed, with all that it holds, when this object ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return mPath; }

    /// Writes a file below the folder, with any missing parents, and gives its full path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view bytes) const;

private:
    std::filesystem::path mPath;
};

}  // namespace support
