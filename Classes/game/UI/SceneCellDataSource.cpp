/*
 * Gives table data sources their shared handling of cells that each wrap one object from a scene
 * file. `createCell` puts the object in as the first child, and `objectOf` finds it there again.
 * The remembered table serves both for reloading and as the starting point for finding the
 * screen's state.
 */
#include "game/UI/SceneCellDataSource.h"

#include "engine/componentsCore/SceneObject.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"

namespace game {

using engine::globals;

void SceneCellDataSource::registerSerializedMembers() { registerMember<&SceneCellDataSource::mCellSize>("CellSize"); }

RotatableTableViewCell* SceneCellDataSource::createCell(const std::string& sceneName) {
    RotatableTableViewCell* const cell = RotatableTableViewCell::create();
    cell->addChild(globals().getSceneFactory().createSceneObject(sceneName));
    return cell;
}

// The scene name counts only when a new cell has to be made. A dequeued cell comes back with the
// object it already holds, so the caller must fill in its content again.
RotatableTableViewCell* SceneCellDataSource::reuseOrCreateCell(RotatableTableView* table,
                                                               const std::string& sceneName) {
    RotatableTableViewCell* const used = table->dequeueCell();
    return used ? used : createCell(sceneName);
}

engine::SceneObject& SceneCellDataSource::objectOf(const RotatableTableViewCell* cell) {
    // The cell must have a child, and the first must be a scene object: the reference cast throws
    // on another type.
    return dynamic_cast<engine::SceneObject&>(*cell->getChildren().front());
}

void SceneCellDataSource::reloadTable() const {
    if (mTable) mTable->reloadData();
}

std::shared_ptr<engine::IState> SceneCellDataSource::getTableState() const {
    // Climbs from the table itself to the nearest scene object, since plain nodes in between carry
    // no scene state.
    for (const stage::Node* node = mTable; node; node = node->getParent()) {
        if (const auto* const object = dynamic_cast<const engine::SceneObject*>(node)) {
            return globals().getStateManager().findState(object->getSceneState());
        }
    }
    return nullptr;
}

}  // namespace game
