#pragma once

#include <string>
#include <vector>

#include "engine/serialization/Serialized.h"

namespace engine {

/// Texts for one occasion, tweeted in turn. They may quote named values.
class TwitterTemplateData : public Serialized {
public:
    const std::string& getTemplateID() const { return mTemplateID; }
    const std::vector<std::string>& getTemplates() const { return mTemplates; }

protected:
    void registerSerializedMembers() override;

private:
    std::string mTemplateID;
    std::vector<std::string> mTemplates;
};

}  // namespace engine
