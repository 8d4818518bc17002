#pragma once

#include <json/json.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Checks on the resources as files: what content, art and code name, and whether it is there. Each fault is one
/// line, "file: where: what", where "where" is the path of keys within a JSON file or a line of a source.
namespace content {

inline constexpr std::string_view CONTENT = "data/content/";
inline constexpr std::string_view CONFIG = "configData/";

/// The files below "data/content/", as the game names them: "states/UI/settings/settingsDialog",
/// "configData/tokenCosts/extraMovesCost". In byte order.
std::vector<std::string> contentNames(const std::filesystem::path& resources);

/// Whether a name from `contentNames` is a config record rather than a scene file.
bool isRecord(std::string_view name);

Json::Value readJson(const std::filesystem::path& file);

/// Every key of an object description that the scene factory would pass over, and every file, atlas frame, sound,
/// skeleton, animation, scene and config record that the files name and the resources lack. A frame is looked for
/// in the atlas of its sprite, which the file's bases may give.
std::vector<std::string> contentFaults(const std::filesystem::path& resources, const std::vector<std::string>& names);

/// Every image that skeletons, particle emitters and atlases name and the resources lack.
std::vector<std::string> artFaults(const std::filesystem::path& resources);

/// Every string literal in the C++ sources below `sources`, outside comments, that looks like a content name but
/// names nothing: a scene, a record, a frame, a sound or a resource file.
std::vector<std::string> codeFaults(const std::filesystem::path& resources, const std::filesystem::path& sources);

}  // namespace content
