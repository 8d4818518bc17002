#pragma once

#include "engine/componentsCore/SceneObject.h"
#include "support/GameTest.h"
#include "support/Recorder.h"
#include "support/Stage.h"

namespace support {

/// Drags by `by` from `from`, and keeps the finger down. The first step of a drag moves nothing, so this one is made of
/// two.
inline void dragBy(stage::Vec2 from, stage::Vec2 by) {
    const stage::Vec2 start = from + by.normalized() * 20;
    touchDown(from);
    touchMove(start);
    touchMove(start + by);
}

/// The running game, for looking at one component at a time.
class WidgetTest : public GameTest {
protected:
    /// A blank first screen keeps its pictures and its music out of what the tests see and hear.
    WidgetTest() { setContent("states/UI/initialization/landingPageState", "{}"); }

    /// Shows an object named "Widget" with these components, in a state of its own.
    engine::SceneObject& show(const std::string& components) {
        pushScene(R"({"children": {"Widget": {"position": [320, 568], "components": {)" + components + "}}}}");
        return get<engine::SceneObject>("Widget");
    }

    template <typename Component>
    Component& componentOf(std::string_view path = "Widget") const {
        return get<engine::SceneObject>(path).requireComponent<Component>("The object lacks that component");
    }
};

}  // namespace support
