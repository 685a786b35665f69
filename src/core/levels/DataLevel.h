#pragma once

#include <string>

/// The player's progress, stored as JSON under "DataLevel": {"level":3,"isKeyCollected":false,"displayLevel":3}.
struct DataLevel {
    /// Chooses the scene and the next level.
    int level = 1;
    /// The level's key was picked up in this level; a win clears it.
    bool isKeyCollected = false;
    /// Shown to the user and indexes the level table; one up on every win.
    int displayLevel = 1;

    DataLevel() = default;
    DataLevel(int level, int displayLevel, bool isKeyCollected)
        : level(level), isKeyCollected(isKeyCollected), displayLevel(displayLevel) {}

    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    bool IsKeyCollected() const { return isKeyCollected; }
    void SetIsKeyCollected(bool value) { isKeyCollected = value; }
    int DisplayLevel() const { return displayLevel; }
    void SetDisplayLevel(int value) { displayLevel = value; }

    /// "level: 1, isKeyCollected: False, displayLevel: 1"
    std::string ToString() const;

    void Fields(auto& json) {
        json("level", level);
        json("isKeyCollected", isKeyCollected);
        json("displayLevel", displayLevel);
    }
};
