#include "engine/components/ui/scroll/TableViewComponent.h"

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

void TableViewComponent::tableCellTouched(RotatableTableView* table, RotatableTableViewCell* cell) {
    mDataSource->tableCellTouched(table, cell);
}

}  // namespace engine
