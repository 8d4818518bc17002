/*
 * Turns the mouse wheel over scroll views of the running game and measures how far their content
 * offset moves. The fixture fills the lists, finds the RotatableScrollView below a named scene
 * object and gives the middle of its visible part as the place for the pointer. One test takes a
 * table of screens, walking from the map to a list and back for a row; the other puts a dialog
 * over the map.
 */
#include <string_view>
#include <vector>

#include "engine/components/ui/scroll/RotatableScrollView.h"
#include "screens/ScreenTest.h"

namespace game {
namespace {

/// Alex, with seven friends, a full inbox and a store of seven packages, so that every list is longer than its window.
class WheelTest : public support::FriendsScreenTest {
protected:
    void SetUp() override {
        setConfig("tokenStoreData", R"({"TokenStoreData": {
            "PackageCodes": ["tokens_10", "tokens_50", "tokens_100", "tokens_250", "tokens_500", "tokens_10", "tokens_50"],
            "TokenSpriteFileNames": ["tokens_1.png", "tokens_2.png", "tokens_3.png", "tokens_4.png", "tokens_5.png",
                                     "tokens_1.png", "tokens_2.png"],
            "TokenSpriteAtlasName": "res/art/UI/general/general.plist"}})");
        // These five, with Bo and Cy from the base fixture, make the seven friends; the twelve
        // gifts below come six from Bo and six from Cy.
        bootLoggedIn(0, {"Di", "Ed", "Fay", "Gil", "Hal"});
        for (int i = 0; i < 12; ++i) receive(i % 2 == 0 ? bo : cy, "life_gift");
    }

    /// The view that the object, or the component on it, puts on the screen.
    RotatableScrollView& viewOf(std::string_view path) const {
        // Only direct children are searched. A missing view throws with the path in the message,
        // since a reference cannot stand for "none".
        for (stage::Node* const child : get<engine::SceneObject>(path).getChildren()) {
            if (auto* const view = dynamic_cast<RotatableScrollView*>(child)) return *view;
        }
        throw std::runtime_error(std::string(path) + " shows no scroll view");
    }

    stage::Vec2 middleOf(const RotatableScrollView& view) const {
        const stage::Rect seen = view.getViewRect();
        return seen.origin + stage::Vec2{seen.size.width / 2, seen.size.height / 2};
    }
};

TEST_F(WheelTest, TheWheelScrollsWhatADragScrolls) {
    struct Case {
        const char* screen;
        std::vector<std::string_view> buttons;  ///< On the way from the map.
        const char* list;
        float drag;  ///< Into what the list has not shown yet.
    };
    const Case cases[] = {
        {"the map", {}, "Scroller", -300},
        {"the store", {"StoreButton"}, "Packages", 100},
        {"the inbox", {"InboxButton"}, "Requests", 150},
        {"the friend selector", {"InboxButton", "AskButton"}, "ScrollView", 50},
    };
    openMap();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.screen);
        for (const std::string_view button : row.buttons) press(button);
        const RotatableScrollView& view = viewOf(row.list);
        const float before = view.getContentOffset().y;
        // The offset must change by the wheel's own distance: -300 on the map takes y from before
        // to before - 300, give or take 1.
        turnWheel(middleOf(view), {0, row.drag});
        EXPECT_NEAR(view.getContentOffset().y - before, row.drag, 1);
        screenshot(std::string("wheel_") + row.list);
        turnWheel(middleOf(view), {0, -row.drag});
        EXPECT_NEAR(view.getContentOffset().y, before, 1) << "and back";
        // The next row starts its presses from the map, so this goes back until the map is on top.
        // The limit of three ends the loop if it never is.
        for (int back = 0; back < 3 && currentState() != "paris"; ++back) {
            pressBack();
            waitForRest();
        }
    }
}

TEST_F(WheelTest, ADialogOverTheMapKeepsTheWheelFromIt) {
    openMap();
    const RotatableScrollView& map = viewOf("Scroller");
    press("Level1");
    ASSERT_NE(currentState(), "paris");
    // Read with the dialog already open, so that only the wheel can change it. The later turn at
    // the same point shows that the point does lie over the map.
    const float before = map.getContentOffset().y;
    turnWheel({320, 1000}, {0, -300});
    EXPECT_EQ(map.getContentOffset().y, before);

    pressBack();
    waitForRest();
    ASSERT_EQ(currentState(), "paris");
    turnWheel({320, 1000}, {0, -300});
    EXPECT_NEAR(map.getContentOffset().y, before - 300, 1) << "the same turn once the dialog has gone";
}

}  // namespace
}  // namespace game
