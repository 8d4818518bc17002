/*
 * Opens one screen after another over the map at three phone sizes and looks for text that runs
 * past the edge. The test boots at the size of its parameter, and look() gives each screen a
 * second to settle, takes a picture and fails on the labels that textsOffScreen() finds in the
 * node tree of the frontmost state.
 */
#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneRootObject.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/UIUtilities.h"
#include "screens/ScreenTest.h"
#include "stage/text/Label.h"

namespace {

struct Screen {
    int width;
    int height;
};

/// The screens that open over the map, at each shape of phone, with every text that they show inside the screen.
class EveryScreenTest : public support::ScreenTest, public testing::WithParamInterface<Screen> {
protected:
    /// The texts of the frontmost state that stick out of the screen, with the part that does.
    std::vector<std::string> textsOffScreen() const {
        std::vector<std::string> found;
        const stage::Rect screen{{}, stage::Director::getInstance().getVisibleSize()};
        // The lambda takes itself as an argument because it has no name of its own to call while
        // walking down the tree.
        const auto visit = [&](const auto& self, const stage::Node& node) -> void {
            // A hidden node hides its children too, so the whole branch is left out.
            if (!node.isVisible()) return;
            if (const auto* label = dynamic_cast<const stage::Label*>(&node); label && !label->getString().empty()) {
                const stage::Rect bounds = engine::UIUtilities::getBounds(label, false);
                const stage::Rect inside = bounds.intersection(screen);
                // One unit of slack is allowed: of a label 200 wide, 199.5 inside passes and 198
                // inside is reported.
                if (inside.size.width + 1 < bounds.size.width || inside.size.height + 1 < bounds.size.height) {
                    found.push_back(label->getString());
                }
            }
            for (const stage::Node* child : node.getChildren()) self(self, *child);
        };
        visit(visit, *engine::globals().getStateManager().getCurrentSceneState()->getRoot());
        return found;
    }

    void look(const std::string& name) {
        stepSeconds(1.0f);
        // The name holds the width alone, so each phone in the list needs a width of its own.
        screenshot("screen_" + std::to_string(GetParam().width) + "_" + name);
        EXPECT_THAT(textsOffScreen(), testing::IsEmpty()) << name;
    }
};

TEST_P(EveryScreenTest, ShowsAllOfItsTextOnTheScreen) {
    setScreenSize(GetParam().width, GetParam().height);
    boot();
    const std::pair<std::string, std::function<void()>> screens[] = {
        {"settings", [&] { press("SettingsButton"); }},
        {"store", [&] { press("StoreButton"); }},
        {"inbox", [&] { press("InboxButton"); }},
        {"dailyBonus", [&] { open("states/UI/dialogs/dailyBonus"); }},
        {"rateMe", [&] { open("objects/UI/rateMe/rateMeDialog"); }},
        {"starterPack", [&] { open("states/UI/dialogs/starterPack"); }},
        {"fbConnectSuccess", [&] { open("states/UI/fbConnect/fbConnectSuccess"); }},
        {"energyFull", [&] { open("states/UI/requests/energyFullDialog"); }},
        {"startOver", [&] { open("states/UI/settings/startOverDialog"); }},
    };
    for (const auto& [name, show] : screens) {
        // Brings the map back after the last screen, which nothing here closes.
        showTopBar();
        show();
        look(name);
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, EveryScreenTest,
                         testing::Values(Screen{640, 1136}, Screen{768, 1024}, Screen{720, 1600}));

}  // namespace
