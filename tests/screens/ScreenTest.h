#pragma once

#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/ui/scroll/TableViewComponent.h"
#include "game/globals/RequestInboxManager.h"
#include "screens/MapTest.h"

namespace support {

/// The running game, for the screens that open from the map's top bar or over the map.
class ScreenTest : public MapTest {
protected:
    /// Shows the top bar alone, as the state "map".
    void showTopBar() {
        setContent("states/test/map", R"({"children": {"Hud": {"base": "objects/UI/maps/mapHud"}}})");
        open("states/test/map");
    }

    void open(const std::string& sceneName) {
        pushState(sceneName);
        waitForRest();
    }

    RotatableTableView& table(std::string_view path) const {
        return *get<engine::SceneObject>(path).getComponentDynamic<engine::TableViewComponent>()->getTableView();
    }

    /// The object of that name in a row which is in view.
    engine::SceneObject& inRow(std::string_view tablePath, int row, const std::string& name) const {
        const RotatableTableViewCell* const cell = table(tablePath).cellAtIndex(row);
        if (!cell) throw std::runtime_error("Row " + std::to_string(row) + " is not in view");
        for (stage::Node* const child : cell->getChildren().front()->getChildren()) {
            if (child->getName() == name) return dynamic_cast<engine::SceneObject&>(*child);
        }
        throw std::runtime_error("The row has no " + name);
    }

    /// Empty for a label that is switched off.
    std::string textInRow(std::string_view tablePath, int row, const std::string& name) const {
        const auto* const label = inRow(tablePath, row, name).getComponent<engine::LabelComponent>();
        using engine::StringUtilities;
        return label->isEnabled() ? StringUtilities::join(StringUtilities::split(label->getString(), " \n"), " ") : "";
    }

    /// One label's text from each row in view.
    std::vector<std::string> column(std::string_view tablePath, const std::string& name) const {
        std::vector<std::string> texts;
        for (int row = 0; table(tablePath).cellAtIndex(row); ++row) texts.push_back(textInRow(tablePath, row, name));
        return texts;
    }

    stage::Vec2 middleOfRow(std::string_view tablePath, int row) const {
        return inRow(tablePath, row, "Picture").getParent()->convertToWorldSpace({});
    }

    void pressRow(std::string_view tablePath, int row) {
        tap(middleOfRow(tablePath, row));
        waitForRest();
    }

    /// Reports a touch of the row to its table at once, before a frame can reload the table.
    void touchRowAtOnce(std::string_view tablePath, int row) {
        componentOf<engine::TableViewComponent>(tablePath).tableCellTouched(&table(tablePath),
                                                                            table(tablePath).cellAtIndex(row));
    }
};

/// The same, for Alex, logged in, with two friends who have the game, Bo and Cy, whose requests reach Alex's inbox.
class FriendsScreenTest : public ScreenTest {
protected:
    static game::RequestInboxManager& inbox() { return game::gameGlobals().getRequestInboxManager(); }

    /// With more friends who have the game, if they are named.
    void bootLoggedIn(int lives, std::initializer_list<const char*> moreFriends = {}) {
        server.removeFacebookUsers();
        bo = server.facebookUser("Bo");
        cy = server.facebookUser("Cy");
        for (const char* name : moreFriends) server.facebookUser(name);
        boot();
        alex = logIn();
        items().setQuantity(LIVES, lives, "");
    }

    /// The inbox lists the newest first.
    void receive(const User& from, const std::string& type) {
        server.sendRequest(from, alex, R"({"type": ")" + type + R"("})");
        advanceClock(std::chrono::seconds(1));
    }

    User alex;
    User bo;
    User cy;
};

}  // namespace support
