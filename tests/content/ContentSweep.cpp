/*
 * Checks resources as files, without running the game: names are gathered from JSON, art and C++
 * literals, and one that leads nowhere becomes a line of text. contentFaults() sends a record
 * straight through JsonSweep::walk(), and a scene through describe(), which follows children and
 * hands each component to walk(). Plain names end in checkName(), which asks the same kind of
 * NameChecker as codeFaults() does. One JsonSweep serves all the files of a call, so a base scene
 * that several of them use is read for merging only once.
 */
#include "content/ContentSweep.h"

#include <algorithm>
#include <regex>
#include <set>

#include "content/NameChecker.h"
#include "content/Resources.h"
#include "stage/files/Files.h"
#include "support/Json.h"

namespace content {

namespace fs = std::filesystem;

namespace {

/// The keys of an object description; any other is a typing error that the scene factory would pass over.
const std::set<std::string> DESCRIPTION_KEYS = {
    "base", "children", "components", "enableChildInheritance", "position", "rotation", "scale", "visible", "zorder"};

/// Walks one JSON file and collects every fault as "file: key/path: what".
class JsonSweep {
public:
    // Both arguments are kept as references and must outlive the sweep.
    JsonSweep(const Resources& resources, std::vector<std::string>& faults)
        : mResources(resources), mNames(resources), mFaults(faults) {}

    // The root is passed twice, as the file to search for inherited members and as the first
    // object to describe, to which no keys lead.
    void sweepScene(const std::string& file, const Json::Value& root) {
        mFile = file;
        describe(root, root, {}, "");
    }

    // A record is no object description, so its keys are not held against DESCRIPTION_KEYS; only
    // the names in its values are checked.
    void sweepRecord(const std::string& file, const Json::Value& root) {
        mFile = file;
        walk(root, "");
    }

private:
    using Keys = std::vector<std::string>;

    void describe(const Json::Value& root, const Json::Value& description, const Keys& keys, const std::string& path) {
        if (!description.isObject()) return;
        for (const std::string& key : description.getMemberNames()) {
            if (!DESCRIPTION_KEYS.contains(key)) fault(join(path, key), "no object reads this key");
        }
        if (const Json::Value& base = description["base"]; base.isString() && !mResources.hasScene(base.asString())) {
            fault(join(path, "base"), "no scene file \"" + base.asString() + '"');
        }
        if (const Json::Value& components = description["components"]; components.isObject()) {
            for (const std::string& type : components.getMemberNames()) {
                const std::string where = join(join(path, "components"), type);
                // The walk leaves out a texture that checkFrame() has judged. It would otherwise
                // check the bare frame name again, without its atlas.
                const bool isFrameChecked = checkFrame(root, keys, type, components[type], where);
                walk(components[type], where, isFrameChecked ? "Texture" : "");
            }
        }
        const Json::Value& children = description["children"];
        if (!children.isObject()) return;
        for (const std::string& key : children.getMemberNames()) {
            Keys childKeys = keys;
            // Merging goes by name, so "Glyph_::check" is kept here as "Glyph", while the path in
            // a fault shows the key as the file has it.
            childKeys.push_back(nameOf(key));
            describe(root, children[key], childKeys, join(join(path, "children"), key));
        }
    }

    /// A picture without a folder is a frame of the sprite's atlas, which a base may give. Without one the sprite
    /// looks for a file of that name. Gives whether it has checked the texture.
    bool checkFrame(const Json::Value& root, const Keys& keys, const std::string& type, const Json::Value& members,
                    const std::string& path) {
        const Json::Value& texture = members["Texture"];
        if (!texture.isString() || extensionOf(texture.asString()) != ".png" ||
            texture.asString().find('/') != std::string::npos) {
            return false;
        }
        std::vector<const Json::Value*> merged;
        collectMerged(root, keys, merged, 0);
        // The deriving description comes first, so the first Atlas that is not empty overrides the
        // others. The search ends there whether or not that atlas has the frame.
        for (const Json::Value* description : merged) {
            const Json::Value& atlas = (*description)["components"][type]["Atlas"];
            if (!atlas.isString() || atlas.asString().empty()) continue;
            if (!mResources.hasFrame(texture.asString(), atlas.asString())) {
                fault(join(path, "Texture"), "no frame \"" + texture.asString() + "\" in " + atlas.asString());
            }
            return true;
        }
        fault(join(path, "Texture"), "the frame \"" + texture.asString() + "\" has no Atlas");
        return true;
    }

    /// The descriptions that the scene factory merges into the object named `names` below `root`, the deriving one
    /// first: its own, its base's, and those of the bases of its ancestors, for as far as it and they inherit.
    void collectMerged(const Json::Value& root, const Keys& names, std::vector<const Json::Value*>& merged, int depth) {
        constexpr int DEEPEST_BASE = 16;
        // Ends the search when scenes name each other as base in a circle.
        if (depth > DEEPEST_BASE) return;
        // line[0] is the root and line[i] the object that the first i names lead to. The line ends
        // early where this file lacks a child.
        std::vector<const Json::Value*> line{&root};
        for (const std::string& name : names) {
            const Json::Value* const child = childNamed(*line.back(), name);
            if (!child) break;
            line.push_back(child);
        }
        // The whole path was found, so this file describes the object itself. Its own base matches
        // it from the root down, hence the empty names.
        if (line.size() == names.size() + 1) {
            merged.push_back(line.back());
            if (const Json::Value& base = (*line.back())["base"]; base.isString()) {
                collectMerged(document(base.asString()), {}, merged, depth + 1);
            }
        }
        // Climbs from the parent to the root. The base of line[i] counts only if the object below
        // it, line[i + 1], inherits, and the names from i on lead from there to the object. For
        // {"Play", "Glyph"} with the flag on Glyph alone, i = 1 searches the base of Play for
        // {"Glyph"}, and i = 0 stops because Play has no flag.
        for (std::size_t i = line.size() - 1; i-- > 0;) {
            if (!(*line[i + 1])["enableChildInheritance"].asBool()) break;
            if (const Json::Value& base = (*line[i])["base"]; base.isString()) {
                collectMerged(document(base.asString()), Keys(names.begin() + i, names.end()), merged, depth + 1);
            }
        }
        // Not even the first name is in this file, so no child could carry the flag and the loop
        // above did nothing. The root's base is searched for the same names.
        if (line.size() == 1 && !names.empty()) {
            if (const Json::Value& base = root["base"]; base.isString()) {
                collectMerged(document(base.asString()), names, merged, depth + 1);
            }
        }
    }

    /// The child whose name, which its key gives, is `name`.
    static const Json::Value* childNamed(const Json::Value& description, const std::string& name) {
        const Json::Value& children = description["children"];
        if (!children.isObject()) return nullptr;
        for (auto child = children.begin(); child != children.end(); ++child) {
            // Several keys can give one name; the first in key order is taken.
            if (child->isObject() && nameOf(child.name()) == name) return &*child;
        }
        return nullptr;
    }

    /// "Star_::left" is called "Star", so that one file can hold several objects of one name.
    static std::string nameOf(const std::string& key) {
        const std::size_t separator = key.rfind("::");
        // The character before the last "::" goes too: in "Star_::left" the separator is at 5, and
        // the first 4 characters are "Star". A key without "::" stays whole.
        return separator == std::string::npos || separator == 0 ? key : key.substr(0, separator - 1);
    }

    const Json::Value& document(const std::string& scene) {
        // The entry is made before the file is looked for, so a scene that does not exist is
        // remembered as null. Null has no children and no base, which ends the search there, and
        // readJson() is spared a file that it would throw on.
        auto [entry, isNew] = mDocuments.try_emplace(scene);
        if (isNew && mResources.hasScene(scene)) {
            entry->second = readJson(mResources.root() / CONTENT / (scene + ".json"));
        }
        return entry->second;
    }

    // `skipped` holds for the keys of this value alone, as the calls for nested values leave it
    // empty. Numbers, booleans and nulls name nothing and pass.
    void walk(const Json::Value& value, const std::string& path, const std::string& skipped = "") {
        if (value.isString()) {
            checkText(value.asString(), path);
        } else if (value.isArray()) {
            for (Json::ArrayIndex i = 0; i < value.size(); ++i) walk(value[i], join(path, std::to_string(i)));
        } else if (value.isObject()) {
            const bool isSkeletonChecked = checkSkeleton(value, path);
            for (const std::string& key : value.getMemberNames()) {
                const bool isChecked =
                    key == skipped || (isSkeletonChecked && (key == "Skeleton" || key == "StartingAnimation"));
                if (!isChecked) walk(value[key], join(path, key));
            }
        }
    }

    /// An animation belongs to the skeleton beside it. Gives whether it has checked the two.
    bool checkSkeleton(const Json::Value& members, const std::string& path) {
        const Json::Value& skeleton = members["Skeleton"];
        const Json::Value& starting = members["StartingAnimation"];
        if (!skeleton.isString() || skeleton.asString().empty()) return false;
        const auto* animations = mResources.animationsOf(skeleton.asString());
        if (!animations) {
            fault(join(path, "Skeleton"), "no skeleton \"" + skeleton.asString() + '"');
        } else if (starting.isString() && !starting.asString().empty() && !animations->contains(starting.asString())) {
            fault(join(path, "StartingAnimation"),
                  "no animation \"" + starting.asString() + "\" in " + skeleton.asString());
        }
        // True even after a fault: without its skeleton an animation cannot be judged, and the
        // walk must not check either of them again.
        return true;
    }

    void checkText(const std::string& text, const std::string& path) {
        static const std::regex TRIGGER(R"(^\s*(\w+)\((.*)\)\s*$)");
        static const std::regex QUOTED(R"lit("([^"]*)")lit");
        std::smatch trigger;
        // PlaySound("a.wav") is split into the message PlaySound and the text between the outer
        // brackets, from which the quoted parts are taken. Text of any other form is checked
        // whole, as one name.
        if (!std::regex_match(text, trigger, TRIGGER)) {
            checkName(text, path);
            return;
        }
        const std::string message = trigger[1];
        const std::string inside = trigger[2];
        std::vector<std::string> arguments;
        for (auto it = std::sregex_iterator(inside.begin(), inside.end(), QUOTED); it != std::sregex_iterator(); ++it) {
            arguments.push_back((*it)[1]);
        }
        if (arguments.empty()) return;
        if (message == "PlayAnimation" || message == "AddAnimation") {
            // The message does not say which skeleton plays the animation, so it is enough that
            // one has it.
            if (!mResources.hasAnimation(arguments[0])) {
                fault(path, "no skeleton has the animation \"" + arguments[0] + '"');
            }
            return;
        }
        // The frame comes first and its atlas second. Without an atlas the texture goes to the
        // loop below and is checked like any other name.
        if (message == "SetTexture" && arguments.size() == 2 && !arguments[1].empty()) {
            checkName(arguments[1], path);
            if (!mResources.hasFrame(arguments[0], arguments[1])) {
                fault(path, "no frame \"" + arguments[0] + "\" in " + arguments[1]);
            }
            return;
        }
        for (const std::string& argument : arguments) checkName(argument, path);
    }

    void checkName(const std::string& name, const std::string& path) {
        // check() answers with the words for what is missing, such as "no sound", or with an empty
        // string.
        if (const std::string missing = mNames.check(name); !missing.empty()) {
            fault(path, missing + " \"" + name + '"');
        }
    }

    static std::string join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + '/' + key;
    }

    void fault(const std::string& path, const std::string& what) {
        mFaults.push_back(mFile + ": " + path + ": " + what);
    }

    const Resources& mResources;
    NameChecker mNames;
    std::vector<std::string>& mFaults;
    std::string mFile;
    // The scenes read so far as bases. collectMerged() holds pointers into them while it adds
    // more, which works because the elements of a std::map do not move.
    std::map<std::string, Json::Value> mDocuments;
};

}  // namespace

std::vector<std::string> contentNames(const fs::path& resources) {
    const fs::path content = resources / CONTENT;
    std::vector<std::string> names;
    for (const auto& entry :
         fs::recursive_directory_iterator(content, fs::directory_options::follow_directory_symlink)) {
        if (entry.is_directory() || entry.path().extension() != ".json") continue;
        names.push_back(entry.path().lexically_relative(content).replace_extension().generic_string());
    }
    // Directories are listed in no fixed order; sorting keeps names and faults the same from run
    // to run.
    std::ranges::sort(names);
    return names;
}

bool isRecord(std::string_view name) { return name.starts_with(CONFIG); }

Json::Value readJson(const fs::path& file) { return support::parseJson(stage::files::readText(file.string()).value()); }

namespace {

/// Lists files that a variant may replace, whether or not the game ships them.
constexpr std::string_view VARIANT_LIST = "ExperimentFileMap.h";

/// Action groups look like config keys.
const std::regex ACTION_GROUP(R"(_GROUP\b)");

/// The string literals of the C++ sources below `folder`, outside comments, with the place of each.
std::vector<std::pair<std::string, std::string>> literalsIn(const fs::path& folder) {
    static const std::regex LITERAL(R"lit("((?:[^"\\\n]|\\.)*)")lit");
    std::vector<std::pair<std::string, std::string>> literals;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension();
        if ((extension != ".cpp" && extension != ".h") || entry.path().filename() == VARIANT_LIST) continue;
        std::istringstream source(stage::files::readText(entry.path().string()).value());
        int number = 0;
        for (std::string line; std::getline(source, line);) {
            // Counted before a line can be skipped, so that the places stay true.
            ++number;
            if (std::regex_search(line, ACTION_GROUP)) continue;
            const std::string place =
                entry.path().lexically_relative(folder).generic_string() + ':' + std::to_string(number);
            for (auto it = std::sregex_iterator(line.begin(), line.end(), LITERAL); it != std::sregex_iterator();
                 ++it) {
                const std::string before = line.substr(0, it->position());
                // `before` only grows along the line, so what stops one literal would stop those
                // after it too.
                if (before.find("//") != std::string::npos || before.find("R\"") != std::string::npos) break;
                // A quote after an apostrophe is a character literal, and one after "include "
                // opens the name of a header.
                if (before.ends_with('\'') || before.ends_with("include ")) continue;
                literals.emplace_back(place, (*it)[1]);
            }
        }
    }
    return literals;
}

}  // namespace

std::vector<std::string> contentFaults(const fs::path& resources, const std::vector<std::string>& names) {
    const Resources held(resources);
    std::vector<std::string> faults;
    JsonSweep sweep(held, faults);
    for (const std::string& name : names) {
        const Json::Value json = readJson(resources / CONTENT / (name + ".json"));
        isRecord(name) ? sweep.sweepRecord(name, json) : sweep.sweepScene(name, json);
    }
    return faults;
}

std::vector<std::string> artFaults(const fs::path& resources) { return Resources(resources).artFaults(); }

std::vector<std::string> codeFaults(const fs::path& resources, const fs::path& sources) {
    const Resources held(resources);
    const NameChecker names(held);
    std::vector<std::string> faults;
    for (const auto& [place, literal] : literalsIn(sources)) {
        if (const std::string missing = names.check(literal); !missing.empty()) {
            faults.push_back(place + ": " + missing + " \"" + literal + '"');
        }
    }
    return faults;
}

}  // namespace content
