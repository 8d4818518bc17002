#pragma once

namespace engine {
class SceneObject;
}

namespace game {

/// A rule for which tiles the player may select next.
class ISelectionRestriction {
public:
    virtual ~ISelectionRestriction() = default;

    virtual bool isRestrictionMet(engine::SceneObject* tile) const = 0;
};

/// Only tiles that touch the last selected one.
class AdjacentTileSelectionRestriction : public ISelectionRestriction {
public:
    bool isRestrictionMet(engine::SceneObject* tile) const override;
};

/// Only tiles with a letter.
class LetterTileSelectionRestriction : public ISelectionRestriction {
public:
    bool isRestrictionMet(engine::SceneObject* tile) const override;
};

/// Only tiles that are free to move.
class TileMovementSelectionRestriction : public ISelectionRestriction {
public:
    bool isRestrictionMet(engine::SceneObject* tile) const override;
};

}  // namespace game
