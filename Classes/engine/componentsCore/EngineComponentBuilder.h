#pragma once

#include "engine/componentsCore/EngineComponent.h"

namespace engine {

/// Makes a component for `EngineObject::addComponent`.
class IEngineComponentBuilder {
public:
    virtual ~IEngineComponentBuilder() = default;
    virtual std::unique_ptr<EngineComponent> build() const = 0;
};

/// Makes a component from its type name and the members that content gives it.
class SerializedComponentBuilder : public IEngineComponentBuilder {
public:
    SerializedComponentBuilder(std::string typeName, const Json::Value& members,
                               const Serialized::FailureDelegate* onFailure = nullptr)
        : mTypeName(std::move(typeName)), mMembers(members), mOnFailure(onFailure) {}

    std::unique_ptr<EngineComponent> build() const override;

private:
    std::string mTypeName;
    const Json::Value& mMembers;
    const Serialized::FailureDelegate* mOnFailure;
};

}  // namespace engine
