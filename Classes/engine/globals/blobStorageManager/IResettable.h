#pragma once

namespace engine {

/// A part of the saved game that can go back to a new player's state.
class IResettable {
public:
    virtual void reset() = 0;

protected:
    virtual ~IResettable() = default;
};

}  // namespace engine
