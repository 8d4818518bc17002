#pragma once

#include "engine/serialization/Serialized.h"

namespace engine {

/// A record that holds one switch.
class SerializedBool : public Serialized {
public:
    bool getValue() const { return mValue; }

protected:
    void registerSerializedMembers() override;

private:
    bool mValue = false;
};

/// A record that holds one number.
class SerializedInt : public Serialized {
public:
    int getValue() const { return mValue; }

protected:
    void registerSerializedMembers() override;

private:
    int mValue = 0;
};

/// A record that holds one text.
class SerializedString : public Serialized {
public:
    const std::string& getValue() const { return mValue; }

protected:
    void registerSerializedMembers() override;

private:
    std::string mValue;
};

/// A record that holds a list of texts.
class SerializedVectorString : public Serialized {
public:
    const std::vector<std::string>& getStrings() const { return mStrings; }

protected:
    void registerSerializedMembers() override;

private:
    std::vector<std::string> mStrings;
};

/// A record that holds named switches.
class SerializedMapBool : public Serialized {
public:
    const std::map<std::string, bool>& getMap() const { return mMap; }

protected:
    void registerSerializedMembers() override;

private:
    std::map<std::string, bool> mMap;
};

/// A record that holds named texts.
class SerializedMapString : public Serialized {
public:
    const std::map<std::string, std::string>& getMap() const { return mMap; }

protected:
    void registerSerializedMembers() override;

private:
    std::map<std::string, std::string> mMap;
};

/// A record that holds named objects of the scene file that it stands in.
class SerializedMapSceneObject : public Serialized {
public:
    const std::map<std::string, SceneObject*>& getMap() const { return mMap; }

protected:
    void registerSerializedMembers() override;

private:
    std::map<std::string, SceneObject*> mMap;
};

/// A record that holds one trigger list.
class SerializedMessageTriggers : public Serialized {
public:
    const MessageTriggers& getMessageTriggers() const { return mTriggers; }

protected:
    void registerSerializedMembers() override;

private:
    MessageTriggers mTriggers;
};

}  // namespace engine
