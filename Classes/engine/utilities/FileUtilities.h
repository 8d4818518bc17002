#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}

namespace engine {

/// The one gate to files. A relative path names a packaged file, and a copy of it in the writable
/// directory, where patches go, wins over it.
class FileUtilities {
public:
    using Bytes = std::vector<std::uint8_t>;
    /// Gives the name of an experiment's current variant; empty when it has none.
    using VariantNameSource = std::function<std::string(const std::string& experiment)>;

    FileUtilities() = delete;

    /// Looks in the package, or at an absolute path; never for a writable copy.
    static bool doesFileExist(const std::string& path);
    static bool doesWritablePathExist(const std::string& name);
    static bool doesWritableOrResourcesPathExist(const std::string& path);
    static bool isDirectory(const std::string& path);

    static std::string getFullFilePath(const std::string& path);
    /// Ends with "/".
    static std::string getWritablePath();
    static std::string getWritablePathForFilename(const std::string& name);
    /// The path of the writable copy, or else `path` itself.
    static std::string getWritablePathIfExists(const std::string& path);
    /// False for a name with a ".." segment, which could lead out of the writable directory.
    static bool isSafeWritableName(std::string_view name);
    /// Stricter, for a file name from outside: it must not be empty or absolute either.
    static bool isSafeRelativePath(std::string_view path);

    /// A missing file is fatal to all three readers.
    static std::string getStringFromFile(const std::string& path, bool preferWritable = true);
    static Bytes getDataFromFile(const std::string& path);
    /// A damaged writable copy gives way to the packaged file; a damaged packaged file is fatal.
    static std::shared_ptr<const Json::Value> getJsonFromFile(const std::string& path);

    /// The file to read for a ".json" path, after its alias, platform variant, experiment variant and writable copy.
    static std::string getVariantPath(const std::string& path);
    static void setFileAlias(const std::string& path, const std::string& replacement);
    static void removeFileAlias(const std::string& path);
    static void removeAllFileAliases();
    /// The experiment manager sets this for as long as it lives. Without one, no file has an experiment variant.
    static void setVariantNameSource(VariantNameSource source);

    /// Creates the missing folders above a file. Always returns 0: the write that follows reports a failure.
    static int createNestedFolders(const std::string& path);

    /// A save replaces the whole file or, returning false, leaves it as it was.
    static bool saveDataToFile(const std::string& path, const Bytes& data);
    static bool saveStringToFile(const std::string& path, std::string_view text);
    static bool saveStreamToFile(const std::string& path, std::istream& stream);
    static bool copyFile(const std::string& source, const std::string& destination);

    /// Whatever writes or deletes by a name in the writable directory refuses an unsafe name.
    static bool saveDataToWritableFile(const std::string& name, const Bytes& data);
    static bool saveStringToWritableFile(const std::string& name, std::string_view text);
    static bool saveStreamToWritableFile(const std::string& name, std::istream& stream);

    /// Copies from a full path to a folder of the writable directory; true when every file arrived.
    static bool copyToWritableFolder(const std::string& source, const std::string& destination);
    static bool copyFolderRecursively(const std::string& sourceRoot, const std::string& destinationRoot,
                                      const std::string& relativeFolder);
    static bool deleteFolderRecursively(const std::string& folder);
    static bool deleteWritableFile(const std::string& name);
    static bool deleteWritableFolder(const std::string& name);

private:
    static std::string findVariantName(const std::string& stem);

    static inline std::map<std::string, std::string> sFileAliases;
    static inline VariantNameSource sVariantNameSource;
};

}  // namespace engine
