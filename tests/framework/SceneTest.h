/*
 * Gives tests a booted game whose top scene has an empty root. Objects are built from JSON first
 * and enter the scene only when added, so a test can look at them in between.
 */
#pragma once

#include <string_view>

#include "engine/componentsCore/SceneObject.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/scenesCore/SceneState.h"
#include "support/GameTest.h"

namespace support {

/// The running game with an empty scene on top, for objects built from descriptions.
class SceneTest : public GameTest {
protected:
    // A derived fixture that overrides this must call it first, since factory() and root depend on
    // the booted game.
    void SetUp() override {
        boot();
        root = pushScene("{}")->getRoot();
    }

    static engine::SceneObject* build(std::string_view json) {
        return factory().createSceneObjectFromJson(parseJson(json));
    }
    static engine::SceneFactory& factory() { return engine::globals().getSceneFactory(); }

    engine::SceneObject* add(engine::SceneObject* object) {
        root->addChild(object);
        return object;
    }
    engine::SceneObject& object(std::string_view name) { return get<engine::SceneObject>(name); }

    engine::SceneObject* root = nullptr;
};

}  // namespace support
