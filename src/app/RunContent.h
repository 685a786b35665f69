#pragma once

/// What every run of the game defines before anything is loaded: the resources found by name and the scenes.
namespace RunContent {

void Define();

}  // namespace RunContent
