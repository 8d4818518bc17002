#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/componentsCore/EngineComponent.h"

namespace engine {

class IEngineComponentBuilder;

/// Owns components, at most one of each type, and passes its messages on to them in the order they were added.
class EngineObject : public MessageReceiver {
public:
    static constexpr char MESSAGE_SET_COMPONENT_ENABLED[] = "SetComponentEnabled";

    EngineObject();
    ~EngineObject() override;

    /// Gives null, and drops the new component, when there is one of its type already.
    EngineComponent* addComponent(const IEngineComponentBuilder& builder);
    EngineComponent* addComponentInternal(std::unique_ptr<EngineComponent> component);

    template <typename T>
    T* addComponent() {
        return static_cast<T*>(addComponentInternal(std::make_unique<T>()));
    }

    EngineComponent* getComponentByName(const std::string& typeName) const;

    /// The component of exactly this class, or null.
    template <typename T>
    T* getComponent() const {
        static const std::string& typeName = Serialized::getTypeName(typeid(T));
        return static_cast<T*>(findComponent(&typeName));
    }

    /// The first component that is a `T`, subclasses included, or null.
    template <typename T>
    T* getComponentDynamic() const {
        for (const Entry& entry : mComponents) {
            if (auto* const component = dynamic_cast<T*>(entry.component.get())) return component;
        }
        return nullptr;
    }

    /// `getComponent`, for one that content must have provided.
    template <typename T>
    T& requireComponent(const char* messageIfMissing) const {
        T* const component = getComponent<T>();
        ENGINE_ASSERT(component, messageIfMissing);
        return *component;
    }

    template <typename T>
    void removeComponent() {
        removeComponent(getComponent<T>());
    }
    void removeComponent(EngineComponent* component);
    void removeAllComponents();

    void setComponentEnabled(const std::string& typeName, bool enabled);

    /// Initializes every component, once. Those added from then on are initialized as they arrive.
    void initialize();
    void initializeComponent(EngineComponent* component);
    bool hasBeenInitialized() const { return mHasBeenInitialized; }

    std::vector<EngineComponent*> getAllComponents() const;
    std::size_t getNumberOfComponents() const { return mComponents.size(); }

    const SignalDispatcher<EngineComponent*>& getComponentAddedSignal() const { return mComponentAddedSignal; }
    const SignalDispatcher<EngineComponent*>& getComponentRemovedSignal() const { return mComponentRemovedSignal; }

protected:
    /// Ends a component that `removeComponent` has taken out.
    virtual void dispose(std::unique_ptr<EngineComponent> component) { component.reset(); }

private:
    struct Entry {
        const std::string* typeName;  ///< The registry's own text, so that addresses can be compared.
        std::unique_ptr<EngineComponent> component;
    };

    EngineComponent* findComponent(const std::string* typeName) const;
    std::vector<WeakPtr<EngineComponent>> snapshotComponents() const;
    std::unique_ptr<EngineComponent> takeComponent(EngineComponent* component);

    std::vector<Entry> mComponents;
    bool mHasBeenInitialized = false;
    bool mHasBeenDestroyed = false;
    SignalDispatcher<EngineComponent*> mComponentAddedSignal;
    SignalDispatcher<EngineComponent*> mComponentRemovedSignal;
};

}  // namespace engine
