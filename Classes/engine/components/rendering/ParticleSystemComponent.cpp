/*
 * Builds a particle node from a property map on the first play and restarts the same node on later
 * ones. Autoplay and the play message both go through triggerParticle, while attaching and
 * detaching the node is left to the base class's onEnabled and onDisabled.
 */
#include "engine/components/rendering/ParticleSystemComponent.h"

#include <filesystem>

#include "engine/components/rendering/AppearanceMessages.h"
#include "engine/globals/CacheManager/Cache.h"
#include "engine/globals/CacheManager/Caches/ValueMapCache.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(ParticleSystemComponent);

void ParticleSystemComponent::onRegisterSerializedMembers() {
    RenderingComponent::onRegisterSerializedMembers();
    registerMember<&ParticleSystemComponent::mParticleSystemName>("Name");
    registerMember<&ParticleSystemComponent::mAutoPlay>("AutoPlay");
}

void ParticleSystemComponent::onInitialize() {
    registerMessage<&ParticleSystemComponent::triggerParticle>(appearanceMessages::PLAY_PARTICLE);
    registerMessage<&ParticleSystemComponent::stopParticle>(appearanceMessages::STOP_PARTICLE);
}

void ParticleSystemComponent::onAddedToScene() {
    if (mAutoPlay) triggerParticle();
}

void ParticleSystemComponent::onRemovedFromScene() {
    if (!mParticleSystem) return;
    mParticleSystem->reset();
    // Has to follow reset(), which triggerParticle uses to start the system again.
    mParticleSystem->stop();
}

void ParticleSystemComponent::triggerParticle() {
    if (mParticleSystem) {
        mParticleSystem->reset();
    } else {
        createParticleSystem();
    }
    // The node may not have existed when the component was enabled, so it is attached here.
    if (getOwner()->isInScene()) onEnabled();
}

void ParticleSystemComponent::createParticleSystem() {
    ENGINE_ASSERT(!mParticleSystemName.empty(), "Particle System Name is an empty string");
    // A copy, because the image path is rewritten below and a changed map in the cache would get
    // the folder added again on its next use.
    stage::PropertyMap properties = *cache<ValueMapCache>().get(mParticleSystemName);

    // The image lies beside the property file.
    stage::Property& image = properties["textureFileName"];
    if (!image.asString().empty()) {
        // "res/fire/a.plist" with "spark.png" gives "res/fire/spark.png".
        image = (std::filesystem::path(mParticleSystemName).parent_path() / image.asString()).string();
    }
    mParticleSystem = stage::makeRef<stage::ParticleSystem>(properties);
}

}  // namespace engine
