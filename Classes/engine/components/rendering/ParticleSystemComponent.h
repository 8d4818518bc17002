#pragma once

#include <string>

#include "engine/components/rendering/RenderingComponent.h"
#include "stage/particles/ParticleSystem.h"

namespace engine {

/// Emits the particles that a property file describes, on entering the scene or when told to.
class ParticleSystemComponent : public RenderingComponent {
public:
    /// Starts from the beginning.
    void triggerParticle();

    /// Null until the first play.
    stage::ParticleSystem* getParticleSystem() const { return mParticleSystem; }
    stage::Node* getContentRoot() const override { return mParticleSystem; }

    bool isAutoPlay() const { return mAutoPlay; }
    void setAutoPlay(bool autoPlay) { mAutoPlay = autoPlay; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void createParticleSystem();
    void stopParticle() { onDisabled(); }

    stage::Ref<stage::ParticleSystem> mParticleSystem;
    std::string mParticleSystemName;
    bool mAutoPlay = true;
};

}  // namespace engine
