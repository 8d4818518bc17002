#pragma once

#include <cmath>

#include "stage/scene/Sprite.h"

namespace engine {

/// Helpers for sprites.
class SpriteUtilities {
public:
    SpriteUtilities() = delete;

    /// Stretches each axis on its own, counting whole points. A sprite without a picture is left alone.
    static void scaleSpriteToSize(stage::Sprite* sprite, stage::Size size) {
        const stage::Size content{std::trunc(sprite->getContentSize().width),
                                  std::trunc(sprite->getContentSize().height)};
        if (content.isEmpty()) return;
        sprite->setScale(std::trunc(size.width) / content.width, std::trunc(size.height) / content.height);
    }
};

}  // namespace engine
