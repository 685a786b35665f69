#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "core/levels/LevelData.h"

class TableNode;

namespace Quenda::Crandle {

/// The level definitions of levels.json, in the order of the displayed level numbers. Once the numbers run past the
/// table, play loops over the fifth to the last entries, so the table holds at least five.
class LevelTable {
public:
    static constexpr std::string_view kFileName = "levels.json";
    /// Where the numbers loop back to: the fifth entry.
    static constexpr int kFirstLoopIndex = 4;

    /// Reads and checks the file. Throws `TableError` naming the file and the field that is wrong.
    static LevelTable Load(const std::filesystem::path& folder);
    static LevelTable Read(const TableNode& top);

    const std::vector<LevelData>& Levels() const { return levels_; }
    std::vector<LevelData>& Levels() { return levels_; }

    /// The definition for a displayed level number: entry n - 1 within the table, past its end one drawn at random
    /// from the fifth on. A number below 1, which only a damaged save can give, plays the first entry.
    LevelData& ForDisplayLevel(int displayLevel);

private:
    std::vector<LevelData> levels_;
};

}  // namespace Quenda::Crandle
