#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Links its owner's messages with those of a target object for as long as it is enabled.
class BaseMessageForwardComponent : public SceneComponent {
public:
    virtual void registerForMessages() = 0;
    virtual void unregisterForMessages() = 0;

protected:
    void onRegisterSerializedMembers() override;
    void onEnabled() override { registerForMessages(); }
    void onDisabled() override { unregisterForMessages(); }

    /// Null once the target has gone. Having none at all is a content error.
    SceneObject* requireTarget() const;

    WeakPtr<SceneObject> mTarget;
};

/// The target's messages reach the owner.
class ObjectMessageForwardFromComponent : public BaseMessageForwardComponent {
public:
    void registerForMessages() override;
    void unregisterForMessages() override;
};

/// The owner's messages reach the target.
class ObjectMessageForwardToComponent : public BaseMessageForwardComponent {
public:
    void registerForMessages() override;
    void unregisterForMessages() override;
};

/// The target's messages reach the owner, which becomes deaf to every name but the accepted ones, from any sender.
class SelectiveMessageForwardComponent : public ObjectMessageForwardFromComponent {
public:
    void registerForMessages() override;
    void unregisterForMessages() override;

protected:
    void onRegisterSerializedMembers() override;

private:
    std::vector<std::string> mAcceptedMessageNames;
};

/// Selective forwarding from whichever object is the owner's parent.
class ReceiveMessagesFromParentComponent : public SelectiveMessageForwardComponent {
public:
    void registerForMessages() override;
    void unregisterForMessages() override;

    SceneObject* getParentObject() const;

protected:
    void onAddedToScene() override { registerForMessages(); }
    void onRemovedFromScene() override { unregisterForMessages(); }

private:
    WeakPtr<SceneObject> mRegisteredParent;
};

}  // namespace engine
