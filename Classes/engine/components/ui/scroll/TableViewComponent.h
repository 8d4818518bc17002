#pragma once

#include <memory>

#include "engine/components/ui/scroll/SerializedTableViewDataSource.h"
#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Puts a vertical table on its owner, with rows from a data source named in the scene file, which also gets the taps.
class TableViewComponent : public SceneComponent, public RotatableTableViewDelegate {
public:
    ~TableViewComponent() override;

    SerializedTableViewDataSource* getDataSource() const { return mDataSource.get(); }
    /// Null before initialization.
    RotatableTableView* getTableView() const { return mTableView; }

    void tableCellTouched(RotatableTableView* table, RotatableTableViewCell* cell) override;
    void scrollViewDidScroll(RotatableScrollView*) override {}
    void scrollViewStartedAnimatedScroll(RotatableScrollView*) override {}
    void scrollViewFinishedAnimatedScroll(RotatableScrollView*) override {}
    void scrollViewDidZoom(RotatableScrollView*) override {}

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    std::unique_ptr<SerializedTableViewDataSource> mDataSource;
    stage::Size mSize;
    bool mBounce = false;
    bool mShouldFillFromTop = false;
    stage::Ref<RotatableTableView> mTableView;
};

}  // namespace engine
