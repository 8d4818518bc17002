#include "engine/components/ui/scroll/TableViewComponent.h"

#include "engine/scenesCore/SceneState.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(TableViewComponent);

TableViewComponent::~TableViewComponent() {
    if (mTableView) mTableView->setTableViewDelegate(nullptr);
}

void TableViewComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&TableViewComponent::mDataSource>("DataSource");
    registerMember<&TableViewComponent::mSize>("Size");
    registerMember<&TableViewComponent::mBounce>("Bounce");
    registerMember<&TableViewComponent::mShouldFillFromTop>("ShouldFillFromTop");
}

void TableViewComponent::onInitialize() {
    ENGINE_ASSERT(mDataSource, "TableViewComponent needs a DataSource");
    mTableView = RotatableTableView::create(mDataSource.get(), mSize);
    mTableView->setTableViewDelegate(this);
    mTableView->setBounceable(mBounce);
    if (mShouldFillFromTop) mTableView->setVerticalFillOrder(RotatableTableView::VerticalFillOrder::TopDown);
}

void TableViewComponent::onEnabled() {
    if (mTableView) getOwner()->addChild(mTableView);
}

void TableViewComponent::onDisabled() {
    if (mTableView) mTableView->removeFromParent();
}

// A row's tap on a screen that is leaving would act again after the screen has done what it was for.
void TableViewComponent::tableCellTouched(RotatableTableView* table, RotatableTableViewCell* cell) {
    if (const SceneState* const state = getOwner()->getSceneState(); state && state->isLeaving()) return;
    mDataSource->tableCellTouched(table, cell);
}

}  // namespace engine
