/*
 * Finds, reads, saves, copies and deletes files, by default preferring a copy in the writable
 * directory when it reads. Variant lookup picks a more specific file by alias, platform and
 * experiment before anything is loaded. Every save ends in replaceFile, and the functions that
 * save or delete by writable name check that name before they build a full path. The aliases and
 * the variant source are static, so a change by one caller affects the lookups of all others.
 */
#include "engine/utilities/FileUtilities.h"

#include <json/json.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/globals/ExperimentFileMap.h"
#include "engine/utilities/JsonUtilities.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/StringUtilities.h"
#include "stage/files/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* JSON_ENDING = ".json";
constexpr const char* PLATFORM_MARKER = "_PlatformAndroid";
constexpr const char* VARIANT_MARKER = "_Variant";
constexpr const char* UNFINISHED_ENDING = ".saving";

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Takes a path without its ending and returns null when no experiment covers it. The level folders
// are matched anywhere in the path and before the table, so a table entry for such a file has no
// effect; table entries must match the whole stem.
const char* findExperiment(std::string_view stem) {
    if (contains(stem, "states/levels") || contains(stem, "configData/levels")) {
        return experiments::LEVEL_VARIANT_TESTING;
    }
    for (const experiments::VariantFile& file : experiments::EXPERIMENT_FILE_MAP) {
        if (file.stem == stem) return file.experiment;
    }
    return nullptr;
}

// On failure the document stays as it was and only the error text is filled in.
bool parseJson(const std::string& text, Json::Value& document, std::string& errors) {
    std::optional<Json::Value> parsed = JsonUtilities::parse(text, &errors);
    if (parsed) document = std::move(*parsed);
    return parsed.has_value();
}

/// Writes beside the file and then renames, so that a failure half-way never costs the old contents.
template <typename Write>
bool replaceFile(const std::string& path, Write write) {
    FileUtilities::createNestedFolders(path);
    // The temporary file lies in the same folder, so the rename stays within one file system.
    // Saving "a/b.json" first writes "a/b.json.saving".
    const std::string unfinishedPath = path + UNFINISHED_ENDING;
    std::ofstream file(unfinishedPath, std::ios::binary);
    const bool isComplete = file && write(file);
    // Closing flushes the last buffered bytes, so a full disk may show only now. That is why the
    // stream is tested again before the rename.
    file.close();

    std::error_code error;
    if (isComplete && file) {
        fs::rename(unfinishedPath, path, error);
        if (!error) return true;
    }
    fs::remove(unfinishedPath, error);
    return false;
}

}  // namespace

bool FileUtilities::doesFileExist(const std::string& path) { return stage::files::exists(path); }

bool FileUtilities::doesWritablePathExist(const std::string& name) {
    return doesFileExist(getWritablePathForFilename(name));
}

bool FileUtilities::doesWritableOrResourcesPathExist(const std::string& path) {
    return doesFileExist(path) || doesWritablePathExist(path);
}

bool FileUtilities::isDirectory(const std::string& path) {
    // With an error code, a missing or unreadable path gives false instead of an exception.
    std::error_code error;
    return fs::is_directory(path, error);
}

std::string FileUtilities::getFullFilePath(const std::string& path) { return stage::files::resolve(path); }

std::string FileUtilities::getWritablePath() { return stage::files::writablePath(); }

std::string FileUtilities::getWritablePathForFilename(const std::string& name) { return getWritablePath() + name; }

std::string FileUtilities::getWritablePathIfExists(const std::string& path) {
    const std::string writablePath = getWritablePathForFilename(path);
    // An empty path would otherwise resolve to the writable directory itself.
    return !path.empty() && doesFileExist(writablePath) ? writablePath : path;
}

bool FileUtilities::isSafeWritableName(std::string_view name) {
    // The file system stops reading a name at a NUL, which could otherwise hide a closing "..".
    return name.find('\0') == std::string_view::npos &&
           std::ranges::count(StringUtilities::split(name, "/"), "..") == 0;
}

bool FileUtilities::isSafeRelativePath(std::string_view path) {
    return !path.empty() && !path.starts_with('/') && isSafeWritableName(path);
}

std::string FileUtilities::getStringFromFile(const std::string& requestedPath, bool preferWritable) {
    const std::string path = preferWritable ? getWritablePathIfExists(requestedPath) : requestedPath;
    ENGINE_ASSERT(FileUtilities::doesFileExist(path), "File Not Found: " + requestedPath);
    // A file that exists but yields no text comes back as an empty string, which is not fatal
    // here.
    return stage::files::readText(path).value_or("");
}

FileUtilities::Bytes FileUtilities::getDataFromFile(const std::string& path) {
    const std::string bestPath = getWritablePathIfExists(path);
    ENGINE_ASSERT(FileUtilities::doesFileExist(bestPath), "File Not Found: " + path);
    return stage::files::readBytes(bestPath).value_or(Bytes());
}

std::shared_ptr<const Json::Value> FileUtilities::getJsonFromFile(const std::string& path) {
    const std::string bestPath = getWritablePathIfExists(path);
    auto document = std::make_shared<Json::Value>();
    std::string errors;
    // The path is already resolved, so the reader must not look for a writable copy again.
    bool parsingSuccessful = parseJson(getStringFromFile(bestPath, false), *document, errors);

    if (!parsingSuccessful && bestPath.starts_with(getWritablePath())) {
        // Cutting off the directory recovers the packaged name: with "/w/" as the writable
        // directory, "/w/configData/a.json" becomes "configData/a.json".
        const std::string packagedPath = bestPath.substr(getWritablePath().size());
        LOG(Error) << "Ignoring the damaged writable copy of " << packagedPath << ": " << errors;
        // Existence is tested first because reading a missing file is fatal. The false matters
        // too: with the default, the reader would pick the damaged writable copy once more.
        parsingSuccessful =
            doesFileExist(packagedPath) && parseJson(getStringFromFile(packagedPath, false), *document, errors);
    }
    ENGINE_ASSERT(parsingSuccessful, errors + "in " + path);
    return document;
}

std::string FileUtilities::getVariantPath(const std::string& path) {
    // A path that already names a variant or platform file is final and comes back unchanged, even
    // without a look for its writable copy.
    if (contains(path, VARIANT_MARKER) || contains(path, PLATFORM_MARKER)) return path;

    // The alias must match the full path, and it is followed once: a replacement that has an alias
    // of its own is not looked up again.
    const auto alias = sFileAliases.find(path);
    const std::string& plainPath = alias == sFileAliases.end() ? path : alias->second;
    const std::string stem = plainPath.substr(0, plainPath.rfind(JSON_ENDING));
    const std::string platformStem = stem + PLATFORM_MARKER;
    const std::string variant = findVariantName(stem);

    // Best first. A platform file beats a plain variant file, which may not work on this platform.
    std::vector<std::string> stems{platformStem};
    // For "a.json" and variant "B" the order is a_PlatformAndroid_B.json, a_PlatformAndroid.json,
    // a_B.json, and then the plain a.json after the loop.
    if (!variant.empty()) stems = {platformStem + "_" + variant, platformStem, stem + "_" + variant};

    for (const std::string& candidateStem : stems) {
        const std::string candidate = candidateStem + JSON_ENDING;
        if (doesWritableOrResourcesPathExist(candidate)) return getWritablePathIfExists(candidate);
    }
    return getWritablePathIfExists(plainPath);
}

std::string FileUtilities::findVariantName(const std::string& stem) {
    const char* experiment = findExperiment(stem);
    // An empty name means that no variant applies, either because no experiment covers the file or
    // because no source is set.
    return experiment && sVariantNameSource ? sVariantNameSource(experiment) : "";
}

void FileUtilities::setFileAlias(const std::string& path, const std::string& replacement) {
    sFileAliases[path] = replacement;
}

void FileUtilities::removeFileAlias(const std::string& path) { sFileAliases.erase(path); }

void FileUtilities::removeAllFileAliases() { sFileAliases.clear(); }

void FileUtilities::setVariantNameSource(VariantNameSource source) { sVariantNameSource = std::move(source); }

int FileUtilities::createNestedFolders(const std::string& path) {
    std::error_code ignored;
    // The error is dropped on purpose: if the folder is missing, opening the file fails and the
    // save returns false.
    fs::create_directories(fs::path(path).parent_path(), ignored);
    return 0;
}

bool FileUtilities::saveDataToFile(const std::string& path, const Bytes& data) {
    // The braces make a view with an explicit length, so the bytes are not copied here and zero
    // bytes do not cut them short.
    return saveStringToFile(path, {reinterpret_cast<const char*>(data.data()), data.size()});
}

bool FileUtilities::saveStringToFile(const std::string& path, std::string_view text) {
    return replaceFile(path, [text](std::ostream& file) { return (file << text).good(); });
}

bool FileUtilities::saveStreamToFile(const std::string& path, std::istream& stream) {
    return replaceFile(path, [&stream](std::ostream& file) {
        // The last read usually comes up short and sets the fail flag, so the loop goes by the
        // number of bytes read. With a buffer of 1024, a stream of 2500 bytes gives chunks of
        // 1024, 1024 and 452, then 0.
        char buffer[BUFSIZ];
        while (stream.read(buffer, sizeof buffer).gcount() > 0) file.write(buffer, stream.gcount());
        // Only reaching the end counts as success. A stream that never opened reads nothing and
        // has no end flag, so the old file is kept; an empty stream does reach its end and saves
        // an empty file.
        return stream.eof() && !stream.bad();
    });
}

bool FileUtilities::copyFile(const std::string& source, const std::string& destination) {
    // The source is read with the default preference, so its writable copy is the one copied if
    // there is one. A missing source is fatal, not a false result.
    return saveStringToFile(destination, getStringFromFile(source));
}

bool FileUtilities::saveDataToWritableFile(const std::string& name, const Bytes& data) {
    return isSafeWritableName(name) && saveDataToFile(getWritablePathForFilename(name), data);
}

bool FileUtilities::saveStringToWritableFile(const std::string& name, std::string_view text) {
    return isSafeWritableName(name) && saveStringToFile(getWritablePathForFilename(name), text);
}

bool FileUtilities::saveStreamToWritableFile(const std::string& name, std::istream& stream) {
    return isSafeWritableName(name) && saveStreamToFile(getWritablePathForFilename(name), stream);
}

bool FileUtilities::copyToWritableFolder(const std::string& source, const std::string& destination) {
    if (!doesFileExist(source)) {
        LOG(Info) << "Source path does not exist.";
        return false;
    }
    return copyFolderRecursively(source, destination, "");
}

// Walks one folder and calls itself for each subfolder, with both roots unchanged and only the
// relative part growing: "" leads to "/sub", then "/sub/b.txt". Folders are created only by saving
// a file in them, so an empty folder is not copied, yet the result can still be true.
bool FileUtilities::copyFolderRecursively(const std::string& sourceRoot, const std::string& destinationRoot,
                                          const std::string& relativeFolder) {
    bool isComplete = true;
    std::error_code error;
    for (fs::directory_iterator entry(sourceRoot + "/" + relativeFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string relativePath = relativeFolder + "/" + entry->path().filename().string();
        if (isDirectory(entry->path())) {
            // The result is gathered with &=, so one failed file makes the total false but the
            // remaining entries are still copied.
            isComplete &= copyFolderRecursively(sourceRoot, destinationRoot, relativePath);
        } else {
            std::ifstream file(entry->path(), std::ios::binary);
            isComplete &= saveStreamToWritableFile(destinationRoot + "/" + relativePath, file);
        }
    }
    return isComplete && !error;
}

bool FileUtilities::deleteFolderRecursively(const std::string& folder) {
    // A missing folder, or a path to a plain file, gives false and nothing is deleted.
    if (!isDirectory(folder)) return false;
    std::error_code error;
    fs::remove_all(folder, error);
    return !error;
}

bool FileUtilities::deleteWritableFile(const std::string& name) {
    std::error_code error;
    // Removing a file that does not exist also gives false, so false does not always mean that the
    // file is still there.
    return isSafeRelativePath(name) && fs::remove(getWritablePathForFilename(name), error);
}

bool FileUtilities::deleteWritableFolder(const std::string& name) {
    return isSafeWritableName(name) && deleteFolderRecursively(getWritablePathForFilename(name));
}

}  // namespace engine
