#pragma once

#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Lets a scene file log an analytics count: `TrackCount("counter/kingdom/phylum/class/family/genus/value/attribute")`,
/// with a priority as an optional second argument. Each part may quote named values.
class TaxonomyComponent : public SceneComponent {
public:
    static constexpr char TRACK_COUNT_MESSAGE[] = "TrackCount";

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void onTrackCountMessage(const std::string& taxonomy, int priority);
    void onPlainTrackCountMessage(const std::string& taxonomy) { onTrackCountMessage(taxonomy, 0); }

    /// The object whose named values come first.
    SceneObject* findValueContext();

    std::vector<WeakPtr<SceneObject>> mValueRegistrySceneObjects;
};

}  // namespace engine
