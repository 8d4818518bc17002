#pragma once

#include <string>

#include "game/configData/LevelMetaData.h"

namespace game {

/// A level that is won by collecting stamps from the board's cells.
class CollectionGameModeDescription : public LevelMetaData {
public:
    std::string getDescription() const override { return "Collect " + std::to_string(mNumberToCollect) + " stamps"; }
    std::string getGameModeName() const override { return "Collection"; }

protected:
    void registerSerializedMembers() override;

private:
    int mNumberToCollect = 0;
};

/// A level that is won by guiding a token to its goal.
class GolfGameModeDescription : public LevelMetaData {
public:
    std::string getDescription() const override { return "Get the token to the bus"; }
    std::string getGameModeName() const override { return "Golf"; }
};

/// A level that is won by uncovering a phrase.
class HangmanGameModeDescription : public LevelMetaData {
public:
    std::string getDescription() const override { return "Find the Phrase"; }
    std::string getGameModeName() const override { return "Hangman"; }
};

/// A level that is won by clearing a number of tiles.
class TileGameModeDescription : public LevelMetaData {
public:
    std::string getDescription() const override {
        return "Collect " + std::to_string(mNumberOfTilesToClear) + " tiles";
    }
    std::string getGameModeName() const override { return "Tile"; }

protected:
    void registerSerializedMembers() override;

private:
    int mNumberOfTilesToClear = 0;
};

/// A level that is won by keeping a rising tower down.
class TowerGameModeDescription : public LevelMetaData {
public:
    /// This mode has no goal line of its own: its screens bring their text.
    std::string getDescription() const override { return "TODO"; }
    std::string getGameModeName() const override { return "Tower"; }
};

}  // namespace game
