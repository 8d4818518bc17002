#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Opens and closes a menu, built from a scene file on first use, with each tap on its owner.
class ToggleMenuButtonComponent : public SceneComponent {
public:
    using Signal = SignalDispatcher<ToggleMenuButtonComponent*>;

    bool isMenuOpen() const { return mIsMenuOpen; }
    void openMenu();
    void closeMenu();

    /// Null until the menu is first opened.
    SceneObject* getMenuObject() const { return mMenuObject; }

    const Signal& getOnOpenSignal() const { return mOnOpenSignal; }
    const Signal& getOnCloseSignal() const { return mOnCloseSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void onTapped();
    void attachMenu();
    void refreshViews();

    std::string mMenuName;
    bool mAddAsChild = false;
    WeakPtr<SceneObject> mOnView;
    WeakPtr<SceneObject> mOffView;

    bool mIsMenuOpen = false;
    stage::Ref<SceneObject> mMenuObject;
    Signal mOnOpenSignal;
    Signal mOnCloseSignal;
};

}  // namespace engine
