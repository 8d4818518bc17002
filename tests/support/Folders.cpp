/*
 * Finds the build folder from the running executable, and manages temporary folders that last as
 * long as their objects.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace support {

// For build/bin/tests, the first parent is build/bin and the second is build.
fs::path buildFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "lexiroam-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    mPath = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code `remove_all` reports a failure instead of throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

fs::path TemporaryFolder::write(const fs::path& name, std::string_view bytes) const {
    const fs::path file = mPath / name;
    writeFile(file, bytes);
    return file;
}

}  // namespace support
