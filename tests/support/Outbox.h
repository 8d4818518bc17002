#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "support/Device.h"
#include "support/Json.h"

namespace support {

/// One field of each entry that a local stand-in has filed under that name, oldest first.
inline std::vector<Json::Value> outbox(const Device& device, const std::string& name, const std::string& field) {
    std::ifstream file(device.dataFolder() / "outbox" / (name + ".jsonl"));
    std::vector<Json::Value> values;
    for (std::string line; std::getline(file, line);) values.push_back(parseJson(line)[field]);
    return values;
}

/// The full name of a method of the game's Java managers, for `java`.
inline std::string manager(const std::string& method) { return "com.mervo.brevark.jni.managers." + method; }

}  // namespace support
