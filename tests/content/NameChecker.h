#pragma once

#include <string>
#include <string_view>

namespace content {

class Resources;

/// The extension of the last segment of a name, with its dot; empty when it has none.
std::string extensionOf(std::string_view name);

/// Checks every name that a text gives for a file, a frame, a sound, a scene or a config record. Names are told
/// by their look, the same way for content and for code.
class NameChecker {
public:
    explicit NameChecker(const Resources& resources) : mResources(resources) {}

    /// Empty when the name is fine or names nothing; otherwise what is missing.
    std::string check(const std::string& name) const;

private:
    std::string checkPath(const std::string& name) const;

    const Resources& mResources;
};

}  // namespace content
