#pragma once

#include <string>
#include <vector>

#include "engine/serialization/Serialized.h"

namespace engine {

/// A picture and the paragraphs that go with it, which may hold symbols to replace.
class ShareScreenData : public Serialized {
public:
    const std::string& getImagePath() const { return mImagePath; }
    const std::vector<std::string>& getLinesOfText() const { return mLinesOfText; }

protected:
    void registerSerializedMembers() override;

private:
    std::string mImagePath;
    std::vector<std::string> mLinesOfText;
};

}  // namespace engine
