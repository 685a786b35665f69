/*
 * Turns the levels file into checked level definitions and picks one for a displayed level number.
 * Load hands the parsed tree to Read, which calls ReadLevel for each entry, and that in turn uses
 * ReadMode and Kinds. A value that breaks a rule is reported through Fail on the node that holds
 * it, and each node ends with RejectOthers once its own fields have been read.
 */
#include "core/levels/LevelTable.h"

#include <fmt/core.h>

#include <array>
#include <set>

#include "core/data/TableNode.h"
#include "engine/math/Random.h"

namespace Quenda::Crandle {
namespace {

// The table reader gives back an index into this list, which KindRole turns into a name and then a
// Role. Every entry must therefore be known to RoleFromName, because KindRole dereferences the
// result without a test.
constexpr std::array<std::string_view, 6> kKindNames{"Baby", "Daddy", "Mommy", "DaddySpy", "DaddyBeggar", "DaddyThief"};
// HIDE must stay at index 0, since ReadMode takes 0 as HIDE and the other index as SEEK.
constexpr std::array<std::string_view, 2> kModeNames{"HIDE", "SEEK"};
/// Build scenes 0 and 1 are the boot and master scenes.
constexpr int kFirstLevelScene = 2;
constexpr int kLastLevelScene = 5;

Role KindRole(int index) {
    return *RoleFromName(kKindNames[index]);
}

std::vector<Role> Kinds(const TableNode& node, std::string_view name, std::vector<Role> otherwise) {
    // An absent field keeps the caller's default, while a list that is present but empty is an
    // error.
    if (!node.Has(name)) return otherwise;
    std::vector<Role> roles;
    for (const int index : node.Words(name, kKindNames)) roles.push_back(KindRole(index));
    if (roles.empty()) node.Fail(name, "must name at least one kind");
    return roles;
}

LevelData::GameModeData ReadMode(const TableNode& node) {
    LevelData::GameModeData mode;
    mode.GameMode = node.Word("GameMode", kModeNames) == 0 ? GameMode::HIDE : GameMode::SEEK;
    mode.HiderAmount = node.IntAtLeast("HiderAmount", 1);
    mode.HiderProperty = node.Text("HiderProperty");
    mode.SeekerProperty = node.Text("SeekerProperty");
    mode.Time = node.Float("Time");
    if (mode.Time <= 0) node.Fail("Time", "must be above 0 seconds");
    for (const TableNode& group : node.List("SeekerSetups")) {
        const Role kind = KindRole(group.Word("seeker", kKindNames));
        mode.SeekerSetups.emplace_back(kind, group.IntAtLeast("number", 1));
        group.RejectOthers();
    }
    if (mode.SeekerSetups.empty()) node.Fail("SeekerSetups", "must hold at least one group");
    node.RejectOthers();
    return mode;
}

LevelData ReadLevel(const TableNode& node) {
    LevelData level;
    level.Id = node.Int("Id");
    level.SceneBuildIndex = node.Int("SceneBuildIndex");
    if (level.SceneBuildIndex < kFirstLevelScene || level.SceneBuildIndex > kLastLevelScene)
        node.Fail("SceneBuildIndex", fmt::format("must be a level scene, {} to {}", kFirstLevelScene, kLastLevelScene));
    for (const TableNode& mode : node.List("GameModes")) level.GameModes.push_back(ReadMode(mode));
    if (level.GameModes.empty()) node.Fail("GameModes", "must hold at least one mode");
    // The level's current value is passed as the fallback, so the default kinds are written in
    // LevelData alone.
    level.HiderRoles = Kinds(node, "HiderRoles", level.HiderRoles);
    level.SeekerRoles = Kinds(node, "SeekerRoles", level.SeekerRoles);
    level.ToyName = node.Text("ToyName", "");
    level.ToyCount = node.IntAtLeast("ToyCount", 0, 0);
    if (node.Has("ToyPrefabs")) level.ToyPrefabs = node.Texts("ToyPrefabs");
    level.ToySprite = node.Text("ToySprite", "");
    level.ToyDestinationPrefab = node.Text("ToyDestinationPrefab", "");
    level.Price = node.IntAtLeast("Price", 0, 0);
    level.DaysToUnlock = node.IntAtLeast("DaysToUnlock", 0, 0);
    level.LevelsToUnlock = node.IntAtLeast("LevelsToUnlock", 0, 0);
    // The fallbacks are LevelData's own 3 and 1, and an explicit 0 is accepted.
    level.CountTrapCanChoose = node.IntAtLeast("CountTrapCanChoose", 0, level.CountTrapCanChoose);
    level.CountTrapAdsRandom = node.IntAtLeast("CountTrapAdsRandom", 0, level.CountTrapAdsRandom);
    node.RejectOthers();
    return level;
}

}  // namespace

LevelTable LevelTable::Load(const std::filesystem::path& folder) {
    return Read(TableNode::Load(folder / kFileName));
}

LevelTable LevelTable::Read(const TableNode& top) {
    LevelTable table;
    std::set<int> ids;
    const std::vector<TableNode> levels = top.List("levels");
    for (const TableNode& node : levels) {
        table.levels_.push_back(ReadLevel(node));
        // The id keys a level's counters, so two levels with the same id would share them; insert
        // reports false for the second one.
        if (!ids.insert(table.levels_.back().Id).second) node.Fail("Id", "is used by an earlier level");
    }
    // With kFirstLoopIndex at 4, four levels fail and five pass; the message adds one to turn the
    // index into a count.
    if (static_cast<int>(levels.size()) <= kFirstLoopIndex)
        top.Fail("levels", fmt::format("must hold at least {} levels to loop over", kFirstLoopIndex + 1));
    top.RejectOthers();
    return table;
}

// The reference points into levels_, so adding or removing entries through Levels() can invalidate
// it.
LevelData& LevelTable::ForDisplayLevel(int displayLevel) {
    const int count = static_cast<int>(levels_.size());
    if (count == 0) throw std::out_of_range("no level definitions");
    // With 8 levels, number 9 draws an index from 4 to 7, and it draws anew on each call, so the
    // same number can give different levels. std::min keeps the range valid for a shorter table:
    // with 3 entries it draws index 2.
    if (displayLevel > count) return levels_[Random::Range(std::min(kFirstLoopIndex, count - 1), count)];
    return levels_[std::max(displayLevel, 1) - 1];
}

}  // namespace Quenda::Crandle
