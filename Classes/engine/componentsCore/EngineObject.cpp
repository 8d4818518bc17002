#include "engine/componentsCore/EngineObject.h"

#include <algorithm>

#include "engine/componentsCore/EngineComponentBuilder.h"

namespace engine {

EngineObject::EngineObject() { registerMessage<&EngineObject::setComponentEnabled>(MESSAGE_SET_COMPONENT_ENABLED); }

EngineObject::~EngineObject() {
    ENGINE_ASSERT(!mHasBeenDestroyed, "Attempting to destroy an EngineObject that's already been destroyed");
    mHasBeenDestroyed = true;
    removeAllComponents();
}

EngineComponent* EngineObject::addComponent(const IEngineComponentBuilder& builder) {
    return addComponentInternal(builder.build());
}

EngineComponent* EngineObject::addComponentInternal(std::unique_ptr<EngineComponent> component) {
    const std::string& typeName = component->getTypeName();
    ENGINE_ASSERT(!typeName.empty(), "Component must be registered as a serialized type");
    if (findComponent(&typeName)) {
        LOG(Warning) << "Unable to add " << typeName
                     << " component because this object already has a component of this type.";
        return nullptr;
    }

    EngineComponent* const added = component.get();
    mComponents.push_back({&typeName, std::move(component)});
    added->mOwner = this;
    startForwardingMessagesTo(added);
    if (mHasBeenInitialized) initializeComponent(added);
    mComponentAddedSignal(added);
    return added;
}

EngineComponent* EngineObject::getComponentByName(const std::string& typeName) const {
    const auto found =
        std::ranges::find_if(mComponents, [&](const Entry& entry) { return *entry.typeName == typeName; });
    return found == mComponents.end() ? nullptr : found->component.get();
}

EngineComponent* EngineObject::findComponent(const std::string* typeName) const {
    for (const Entry& entry : mComponents) {
        if (entry.typeName == typeName) return entry.component.get();
    }
    return nullptr;
}

void EngineObject::removeComponent(EngineComponent* component) {
    if (auto taken = takeComponent(component)) dispose(std::move(taken));
}

void EngineObject::removeAllComponents() {
    for (const auto& component : snapshotComponents()) takeComponent(component);
}

std::unique_ptr<EngineComponent> EngineObject::takeComponent(EngineComponent* component) {
    if (!component || component->mOwner != this || std::exchange(component->mIsBeingRemoved, true)) return nullptr;

    stopForwardingMessagesTo(component);
    component->setEnabled(false);
    mComponentRemovedSignal(component);
    component->mRemovedSignal(component);

    const auto entry = std::ranges::find(mComponents, component, [](const Entry& e) { return e.component.get(); });
    std::unique_ptr<EngineComponent> taken = std::move(entry->component);
    mComponents.erase(entry);
    taken->expire();
    return taken;
}

void EngineObject::setComponentEnabled(const std::string& typeName, bool enabled) {
    if (EngineComponent* const component = getComponentByName(typeName)) component->setEnabled(enabled);
}

void EngineObject::initialize() {
    if (std::exchange(mHasBeenInitialized, true)) return;
    for (const auto& component : snapshotComponents()) {
        if (component) initializeComponent(component);
    }
}

void EngineObject::initializeComponent(EngineComponent* component) {
    if (component->hasBeenInitialized()) return;
    component->initialize();
    if (component->isEnabled()) component->onEnabled();
    component->postInitializeSequence();
}

std::vector<EngineComponent*> EngineObject::getAllComponents() const {
    const auto components = snapshotComponents();
    return {components.begin(), components.end()};
}

// A component's hooks may add and remove others, so walks that run hooks go over a copy.
std::vector<WeakPtr<EngineComponent>> EngineObject::snapshotComponents() const {
    std::vector<WeakPtr<EngineComponent>> components;
    components.reserve(mComponents.size());
    for (const Entry& entry : mComponents) components.emplace_back(entry.component.get());
    return components;
}

}  // namespace engine
