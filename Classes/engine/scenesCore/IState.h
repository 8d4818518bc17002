#pragma once

#include <string>

#include "engine/utilities/Liveness.h"

namespace engine {

/// An entry of the state stack.
class IState : public virtual Liveness {
public:
    virtual ~IState() = default;

    /// The state has become the top one: it was pushed, or uncovered.
    virtual void onEnter() = 0;
    /// The state is about to be covered or removed.
    virtual void onExit() = 0;
    virtual void onPushed() = 0;
    virtual void onPopped() = 0;

    virtual std::string getName() const = 0;
    virtual std::string getFileName() const = 0;
};

}  // namespace engine
